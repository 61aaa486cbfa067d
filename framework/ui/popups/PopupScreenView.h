#pragma once
// The container of floating text pop-ups (score and combo texts, death messages): each
// ShowPopup spawns one more pop-up from the template under `popupViewsRoot`; a pop-up removes
// and destroys itself when its animation ends and then calls the caller's completion.
// Destroying the container destroys the pop-ups still on screen (their completions never run).
//   deathPopups->ShowPopup({screenCentre, "GAME OVER"}, [..] { finishGame(); });

#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/popups/BasePopupView.h"
#include "framework/ui/popups/PopupSettings.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Framework::UI {

class PopupScreenView : public BaseComponent {
 public:
  // Editor-set. The template builds one pop-up whose root object carries a BasePopupView.
  Engine::ComponentHandle<Engine::UI::RectTransform> popupViewsRoot;
  ViewTemplate popupViewTemplate;

  // onAnimationComplete may be empty.
  void ShowPopup(const PopupSettings& settings, std::function<void()> onAnimationComplete = {});

  size_t ActiveCount() const { return _activeViews.size(); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Complete(const Engine::ComponentHandle<BasePopupView>& view, const std::function<void()>& onAnimationComplete);

  std::vector<Engine::ComponentHandle<BasePopupView>> _activeViews;
};

}  // namespace Vornek::Framework::UI
