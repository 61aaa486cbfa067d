/*
 * Moves a thrown piece by one frame, using the velocity and spin it was given.
 */
#include "app/games/blocks/view/DestroyedBlockView.h"

#include "engine/Time.h"
#include "engine/transform/Transform.h"

namespace Vornek::Quintar::Blocks {

void DestroyedBlockView::Update() {
  const float dt = static_cast<float>(Engine::Time::DeltaTime());
  if (dt <= 0) return;
  // Velocity changes before position: from rest with dt = 0.1 it becomes -0.981, and the piece
  // drops 0.0981.
  _velocity.y -= GRAVITY * dt;
  auto& t = Engine::Transform::Of(gameObject());
  t.SetPosition(t.Position() + Engine::Vector3{_velocity.x * dt, _velocity.y * dt, 0});
  t.Rotate({0, 0, _spin * dt});
}

}  // namespace Vornek::Quintar::Blocks
