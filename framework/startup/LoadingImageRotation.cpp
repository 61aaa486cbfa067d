/*
 * Scales each turn by the frame's delta time, so the speed does not depend on the frame rate.
 */
#include "framework/startup/LoadingImageRotation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/transform/Transform.h"

namespace Vornek::Framework {

void LoadingImageRotation::Update() {
  Engine::Transform::Of(gameObject()).Rotate({0, 0, static_cast<float>(rotationSpeed * Engine::Time::DeltaTime())});
}

}  // namespace Vornek::Framework
