#pragma once
// Turns an object about Z in steps of `stepAngle` degrees, like a clock's hand: each step is
// eased by `curve` over `stepDuration`, then the hand rests `stepDelay` seconds of game time
// (it stands still while the game is paused). After a full turn the hand is back at 0 and,
// unless `isLoop` is set, playing ends. Plays on start when `isPlayOnStart` is set.

#include <cstdint>

#include "engine/Component.h"
#include "engine/transform/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/ui/animations/ICustomAnimation.h"

namespace Vornek::Framework::Animations {

class StepTimerAnimation : public Engine::Component, public ICustomAnimation {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::Transform> animationObj;
  bool isLoop = true;
  bool isPlayOnStart = true;
  float stepAngle = 45;
  Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  float stepDuration = 0.5f;
  float stepDelay = 0.5f;

  // Restarts from angle 0 (the first step advances from this frame's update on).
  void Play() override;
  // Leaves the hand where it is.
  void Stop() override;
  bool IsPlaying() const { return _isPlaying; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The routine's place: easing a step, resting after one, or waiting its one extra frame.
  enum class Phase : uint8_t { Idle, Step, Delay, ExtraFrame };

  void Tick(double dt);
  void SetAngle(float angle);

  Phase _animation = Phase::Idle;
  bool _isPlaying = false;
  float _from = 0;
  float _to = 0;
  double _timer = 0;
  double _delayLeft = 0;
};

}  // namespace Vornek::Framework::Animations
