#pragma once
// The shape every pop-up screen shares: each ShowPopup spawns one more pop-up (a TItem, from
// the template, under `popupViewsRoot`) and initialises it with the settings and an inner
// completion that removes and destroys it when its animation ends and then calls the
// caller's completion. Destroying the container destroys the pop-ups still on screen (their
// completions never run). TItem has Initialize(const TSettings&, std::function<void()>).
//   class ScorePopups : public PopupContainer<ScorePopupItem, ScoreSettings> {};

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/Debug.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Framework::UI {

template <class TItem, class TSettings>
class PopupContainer : public BaseComponent {
 public:
  // Editor-set. The template builds one pop-up whose root object carries a TItem.
  Engine::ComponentHandle<Engine::UI::RectTransform> popupViewsRoot;
  ViewTemplate popupViewTemplate;

  // onAnimationComplete may be empty.
  void ShowPopup(const TSettings& settings, std::function<void()> onAnimationComplete = {}) {
    auto* root = popupViewsRoot.Get();
    if (!root) {
      Debug::LogError("PopupScreen: no popup views root on " + gameObject().Name(), this);
      return;
    }
    // A pop-up destroyed by someone else never completes: forget it here.
    std::erase_if(_activeViews, [](const auto& view) { return !view.IsAlive(); });
    auto* view = popupViewTemplate.template Instantiate<TItem>(root->gameObject());
    if (!view) return;  // logged by the template
    Engine::ComponentHandle<TItem> viewHandle(view);
    _activeViews.push_back(viewHandle);
    // The animation ends in a later frame: reach this container through a handle, as it may be gone.
    Engine::ComponentHandle<PopupContainer> self(this);
    view->Initialize(settings, [self, viewHandle, onAnimationComplete = std::move(onAnimationComplete)] {
      if (auto* screen = self.Get(); screen && !screen->IsDestroyed())
        screen->Complete(viewHandle, onAnimationComplete);
    });
  }

  size_t ActiveCount() const { return _activeViews.size(); }

 protected:
  void OnCreated() override {
    BaseComponent::OnCreated();
    _activeViews.clear();
  }
  void OnDestroyed() override {
    for (auto& view : _activeViews)
      if (auto* popup = view.Get()) Engine::Destroy(&popup->gameObject());
    _activeViews.clear();
    BaseComponent::OnDestroyed();
  }

 private:
  void Complete(const Engine::ComponentHandle<TItem>& view, const std::function<void()>& onAnimationComplete) {
    auto it = std::find(_activeViews.begin(), _activeViews.end(), view);
    if (it == _activeViews.end()) return;  // already completed
    _activeViews.erase(it);
    if (auto* popup = view.Get()) Engine::Destroy(&popup->gameObject());
    if (onAnimationComplete) onAnimationComplete();
  }

  std::vector<Engine::ComponentHandle<TItem>> _activeViews;
};

}  // namespace Vornek::Framework::UI
