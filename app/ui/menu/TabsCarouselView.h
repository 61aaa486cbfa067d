// The main menu's tabs laid side by side, one carousel width apart, following the finger:
// a horizontal drag past half the width selects the neighbouring tab (raising
// selectedTabChanged), and releasing slides every tab to its new home. SwitchTab and
// SwitchTabSmooth select a tab from code (at once or animated) without raising the event.
// Scroll lists inside a tab keep vertical drags and hand horizontal ones to the carousel
// (TabsCarouselChildScrollRectView, added to each of them when the carousel starts).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/geometry/Geometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class TabsCarouselView : public Framework::BaseComponent,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IEndDragHandler {
 public:
  static constexpr double SWITCH_DURATION_SECONDS = 0.2;

  // Raised with the new tab's index when a drag selects it (and once at initialisation).
  Engine::CallbackList<uint32_t> selectedTabChanged{"selectedTabChanged"};

  void Init();
  void SwitchTab(uint32_t index);
  void SwitchTabSmooth(uint32_t index);

  uint32_t CurrentSelectedTab() const { return currentSelectedTab; }
  // Where each tab comes to rest, in child order.
  const std::vector<Engine::Vector2>& AnchoredPositions() const { return anchoredPositions; }
  float Width() const { return width; }

  void OnBeginDrag(const Engine::UI::PointerEventData& data) override;
  void OnDrag(const Engine::UI::PointerEventData& data) override;
  void OnEndDrag(const Engine::UI::PointerEventData& data) override;
  // A drag handed over by a scroll list starts from nothing.
  void ResetPointerDelta() { pointerDeltaPosition = {0, 0}; }

 protected:
  void Start() override { Init(); }
  void OnDestroyed() override;

 private:
  void Switch(uint32_t index, bool smooth);
  void MoveHomes(float dx);
  void SlideHome(Engine::UI::RectTransform& tab, Engine::Vector2 home);

  bool _initialized = false;
  Engine::ComponentHandle<Engine::UI::RectTransform> rectTransform;
  std::vector<Engine::ComponentHandle<Engine::UI::RectTransform>> childRectTransforms;
  std::vector<Engine::Vector2> anchoredPositions;
  Engine::Vector2 pointerDeltaPosition{0, 0};
  uint32_t currentSelectedTab = 0;
  float width = 0;
  Engine::ComponentHandle<Engine::UI::Canvas> canvas;
};

}  // namespace Vornek::Quintar::UI
