#include "framework/ui/popups/PopupScreenView.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"

namespace Vornek::Framework::UI {

void PopupScreenView::OnCreated() {
  BaseComponent::OnCreated();
  _activeViews.clear();
}

void PopupScreenView::ShowPopup(const PopupSettings& settings, std::function<void()> onAnimationComplete) {
  auto* root = popupViewsRoot.Get();
  if (!root) {
    Debug::LogError("PopupScreenView: no popup views root on " + gameObject().Name(), this);
    return;
  }
  // A pop-up destroyed by someone else never completes: forget it here.
  std::erase_if(_activeViews, [](const auto& view) { return !view.IsAlive(); });
  auto* view = popupViewTemplate.Instantiate<BasePopupView>(root->gameObject());
  if (!view) return;  // logged by the template
  Engine::ComponentHandle<BasePopupView> viewHandle(view);
  _activeViews.push_back(viewHandle);
  // The animation ends in a later frame: reach this container through a handle, as it may be gone.
  Engine::ComponentHandle<PopupScreenView> self(this);
  view->Initialize(settings, [self, viewHandle, onAnimationComplete = std::move(onAnimationComplete)] {
    if (auto* screen = self.Get(); screen && !screen->IsDestroyed()) screen->Complete(viewHandle, onAnimationComplete);
  });
}

void PopupScreenView::Complete(const Engine::ComponentHandle<BasePopupView>& view,
                               const std::function<void()>& onAnimationComplete) {
  auto it = std::find(_activeViews.begin(), _activeViews.end(), view);
  if (it == _activeViews.end()) return;  // already completed
  _activeViews.erase(it);
  if (auto* popup = view.Get()) Engine::Destroy(&popup->gameObject());
  if (onAnimationComplete) onAnimationComplete();
}

void PopupScreenView::OnDestroyed() {
  for (auto& view : _activeViews)
    if (auto* popup = view.Get()) Engine::Destroy(&popup->gameObject());
  _activeViews.clear();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Framework::UI
