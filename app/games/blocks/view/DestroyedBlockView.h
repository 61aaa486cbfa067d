// A piece of debris that flies off a cleared cell: thrown once with an impulse and a spin,
// it falls under gravity on the game clock (so it stands still while the game is paused).
// The forces are template settings; the thrower scales them by its random factors.
#pragma once

#include "engine/geometry/Geometry.h"
#include "engine/sprites/SpriteRenderer.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Blocks {

class DestroyedBlockView : public Framework::BaseComponent {
 public:
  static constexpr float GRAVITY = 9.81f;  // world units per second squared, downwards

  // Template-set.
  Engine::ComponentHandle<Engine::SpriteRenderer> spriteRenderer;
  float verticalForce = 6;
  float horizontalForce = 2.5f;
  float torqueForce = 360;  // degrees per second of spin

  Engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }
  float VerticalForce() const { return verticalForce; }
  float HorizontalForce() const { return horizontalForce; }
  float TorqueForce() const { return torqueForce; }

  // A unit mass: the impulse becomes the velocity, the torque the spin.
  void AddImpulse(Engine::Vector2 impulse) { _velocity = _velocity + impulse; }
  void AddTorque(float degreesPerSecond) { _spin += degreesPerSecond; }
  Engine::Vector2 Velocity() const { return _velocity; }

 protected:
  void Update() override;

 private:
  Engine::Vector2 _velocity;
  float _spin = 0;
};

}  // namespace Vornek::Quintar::Blocks
