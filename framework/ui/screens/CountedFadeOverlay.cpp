/*
 * Counts show and hide requests and drives a canvas group's opacity and input blocking from them.
 * Show acts when the overlay is not displayed; Hide acts when the count runs out, starting a
 * delayed fade whose completion step releases input.
 */
#include "framework/ui/screens/CountedFadeOverlay.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace Vornek::Framework {

void CountedFadeOverlay::Show(Engine::UI::CanvasGroup* group) {
  if (++_requestCounter < 1) return;
  if (_displayState) return;
  _displayState = true;
  if (group) {
    // A fade-out still running finishes at once, completion step included.
    Engine::Tween::Kill(group, true);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    group->SetAlpha(1);
  }
  // Real time, matching the unscaled fade, so a paused game does not stretch the delay worked out
  // in Hide.
  _lastShowTime = Engine::Time::RealtimeSinceStartup();
}

void CountedFadeOverlay::Hide(Engine::UI::CanvasGroup* group, Timings timings, std::function<void()> onFaded) {
  if (--_requestCounter > 0) return;
  // An unmatched Hide takes the count to -1; the reset lets the next Show count from 1 again.
  _requestCounter = 0;
  if (!_displayState) return;
  _displayState = false;
  // With a delay of 2, an overlay shown at 10.0 and hidden at 10.5 waits another 1.5; hidden at 13
  // it fades at once.
  double delay =
      std::max(0.0, timings.beforeFadeOutDelaySeconds - (Engine::Time::RealtimeSinceStartup() - _lastShowTime));
  if (!group) return;
  Engine::Tween::Kill(group, true);
  // The fade ends in a later frame, when the group may be gone, so the completion step looks it up
  // through a handle.
  Engine::ComponentHandle<Engine::UI::CanvasGroup> groupHandle = group;
  Engine::Tween::Fade(*group, 0, timings.fadeAnimationDuration)
      .SetDelay(delay)
      .SetUnscaled()
      .OnComplete([groupHandle, onFaded = std::move(onFaded)] {
        if (auto* g = groupHandle.Get()) {
          g->SetInteractable(false);
          g->SetBlocksRaycasts(false);
        }
        if (onFaded) onFaded();
      });
}

void CountedFadeOverlay::KillFade(Engine::UI::CanvasGroup* group) {
  if (group) Engine::Tween::Kill(group, false);
}

}  // namespace Vornek::Framework
