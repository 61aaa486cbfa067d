/*
 * Runs a stepped rotation as a small state machine advanced by each frame's time. Play resets it,
 * then Tick goes from Step to Delay to ExtraFrame and back to Step until Stop or the end of a turn
 * without looping sets Idle.
 */
#include "framework/ui/animations/StepTimerAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace Vornek::Framework::Animations {

void StepTimerAnimation::Start() {
  if (isPlayOnStart) Play();
}

void StepTimerAnimation::Play() {
  Stop();
  _isPlaying = true;
  _animation = Phase::Step;
  _from = 0;
  _to = stepAngle;
  _timer = 0;
}

void StepTimerAnimation::Stop() {
  _animation = Phase::Idle;
  _isPlaying = false;
}

void StepTimerAnimation::Update() { Tick(Engine::Time::DeltaTime()); }

void StepTimerAnimation::Tick(double dt) {
  switch (_animation) {
    case Phase::Idle:
      return;
    case Phase::Delay:
      // Rounding of summed frame times must not cost a whole extra frame.
      _delayLeft -= dt;
      if (_delayLeft <= 1e-9) _animation = Phase::ExtraFrame;
      return;
    case Phase::ExtraFrame:
      _animation = Phase::Step;
      break;
    case Phase::Step:
      break;
  }

  _timer += dt;
  // A zero duration makes every step instant.
  const double t = stepDuration > 0 ? std::clamp(_timer / stepDuration, 0.0, 1.0) : 1.0;
  // The clamp cuts off curve overshoot, so the hand stays between `_from` and `_to`.
  const float c = std::clamp(curve.Evaluate(static_cast<float>(t)), 0.0f, 1.0f);
  SetAngle(_from + (_to - _from) * c);
  if (_timer < stepDuration) return;

  float reached = _to;
  // Eight steps of 45 reach 360 and wrap to 0. The absolute value covers negative steps, and an
  // overshoot such as 400 also restarts from 0.
  if (std::fabs(reached) >= 360) {
    reached = 0;
    if (!isLoop) _isPlaying = false;
  }
  SetAngle(reached);
  _from = reached;
  _to = reached + stepAngle;
  _timer = 0;
  if (!_isPlaying) {
    _animation = Phase::Idle;
    return;
  }
  _delayLeft = stepDelay;
  _animation = Phase::Delay;
}

void StepTimerAnimation::SetAngle(float angle) {
  if (auto* target = animationObj.Get()) {
    auto euler = target->LocalEulerAngles();
    euler.z = angle;
    target->SetLocalEulerAngles(euler);
  }
}

}  // namespace Vornek::Framework::Animations
