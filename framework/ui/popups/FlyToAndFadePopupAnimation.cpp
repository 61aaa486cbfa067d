/*
 * Runs a pop-up as two tweens started together, a move of the target rectangle and a delayed fade
 * of its canvas group. Completion hangs on the move alone, so the group is optional. Run clears
 * tweens left on both targets before starting new ones, and Kill stops both.
 */
#include "framework/ui/popups/FlyToAndFadePopupAnimation.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Debug.h"

namespace Vornek::Framework::UI {

void FlyToAndFadePopupAnimation::Run(Engine::Vector3 screenPosition, std::function<void()> onComplete) {
  float scale = Engine::UI::Canvas::ScaleFactorOf(gameObject());
  // The scale is a divisor below; 1 treats pixels as canvas units.
  if (scale <= 0) scale = 1;
  const Engine::Vector2 direction = animationDirection.Normalized();

  auto* target = animationTargetTransform.Get();
  if (!target) {
    Debug::LogError("FlyToAndFadePopupAnimation: no target transform on " + gameObject().Name(), this);
    if (onComplete) onComplete();
    return;
  }
  const Engine::Vector2 start = screenPosition.xy() / scale;
  target->SetAnchoredPosition(start);
  Engine::Tween::Kill(target);
  // At scale 2 a pop-up at (200, 400) starts at (100, 200); a distance of 100 straight up is
  // halved too, so it ends at (100, 250).
  Engine::Tween::MoveAnchored(*target, start + direction * animationFlyDistance / scale, animationTimeSeconds)
      .OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });

  if (auto* group = animationTargetCanvasGroup.Get()) {
    group->SetAlpha(1);
    Engine::Tween::Kill(group);
    // For a time of 1 the alpha holds for 0.5 s, then fades for 0.5 s, ending with the move.
    const double half = animationTimeSeconds * 0.5;
    Engine::Tween::Fade(*group, 0, half).SetDelay(half);
  }
}

void FlyToAndFadePopupAnimation::Kill() {
  if (auto* target = animationTargetTransform.Get()) Engine::Tween::Kill(target);
  if (auto* group = animationTargetCanvasGroup.Get()) Engine::Tween::Kill(group);
}

}  // namespace Vornek::Framework::UI
