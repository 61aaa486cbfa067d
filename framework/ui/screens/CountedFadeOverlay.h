// The request counting and fade-out shared by the full-screen overlays (loading and
// waiting screens). Any number of parts may ask for the overlay; it stays until the last
// one lets go, stays opaque at least `beforeFadeOutDelaySeconds` after it appeared, then
// fades out over `fadeAnimationDuration` on unscaled time (so it also finishes while the
// game's time scale is 0), blocking input until the fade has finished. A show during the
// fade completes it at once (its completion step included) and shows again.
#pragma once

#include <functional>
#include <map>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Vornek::Framework {

class CountedFadeOverlay {
 public:
  struct Timings {
    double beforeFadeOutDelaySeconds = 0;
    double fadeAnimationDuration = 0;
  };

  // One more request; the first one shows the overlay.
  void Show(Engine::UI::CanvasGroup* group);
  // One request fewer (never below 0); the last one starts the fade. `onFaded` runs when
  // the fade completes, after the group stopped blocking input. Its owner must kill the
  // group's tweens unrun (KillFade) before it goes.
  void Hide(Engine::UI::CanvasGroup* group, Timings timings, std::function<void()> onFaded);
  // Drops a running fade without its completion step.
  static void KillFade(Engine::UI::CanvasGroup* group);

  bool DisplayState() const { return _displayState; }
  int RequestCounter() const { return _requestCounter; }

 private:
  bool _displayState = false;
  int _requestCounter = 0;
  double _lastShowTime = 0;  // real time since start-up
};

// The overlays' look switch: deactivates `current`, makes the variant for `type` current (the
// `fallback` one when the table has none for it) and activates it.
template <class TType, class TVariant>
void SwitchOverlayVariant(const std::map<TType, Engine::ComponentHandle<TVariant>>& variants,
                          Engine::ComponentHandle<TVariant>& current, TType type, TType fallback) {
  if (auto* old = current.Get()) old->gameObject().SetActive(false);
  auto it = variants.find(type);
  if (it == variants.end() || !it->second) it = variants.find(fallback);
  current = it == variants.end() ? Engine::ComponentHandle<TVariant>() : it->second;
  if (auto* next = current.Get()) next->gameObject().SetActive(true);
}

}  // namespace Vornek::Framework
