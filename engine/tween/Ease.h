// Easing curves for tweens: map the normalised time of a tween (0..1) to its progress.
// The classic families (quad, cubic, ..., back, elastic, bounce) plus the flash curves;
// OutQuad is the default every new tween starts with.
#pragma once

namespace Engine::Tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // A single flash: the curve runs once to the end (linear / accelerating / decelerating).
  Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t (clamped to 0..1). Back and elastic overshoot 0..1 in
// between; every curve gives 0 at t = 0 and 1 at t = 1.
double Evaluate(Ease ease, double t);

}  // namespace Engine::Tween
