// Sits on a scroll list inside a carousel tab: a drag that starts more vertical than
// horizontal stays with the list; a horizontal one switches the list off and goes to the
// carousel until it ends, so a tab's list can be swiped away like the tab itself.
#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class TabsCarouselView;

class TabsCarouselChildScrollRectView : public Framework::BaseComponent,
                                        public Engine::UI::IBeginDragHandler,
                                        public Engine::UI::IDragHandler,
                                        public Engine::UI::IEndDragHandler {
 public:
  bool IsVerticalDrag() const { return isVerticalDrag; }

  void OnBeginDrag(const Engine::UI::PointerEventData& data) override;
  void OnDrag(const Engine::UI::PointerEventData& data) override;
  void OnEndDrag(const Engine::UI::PointerEventData& data) override;

 protected:
  void OnCreated() override;

 private:
  TabsCarouselView* Carousel() const { return parentCarouselView.Get(); }

  Engine::ComponentHandle<Engine::UI::ScrollRect> scrollRect;
  Engine::ComponentHandle<TabsCarouselView> parentCarouselView;
  bool isVerticalDrag = false;
  bool _forwarding = false;
};

}  // namespace Vornek::Quintar::UI
