#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/transform/Transform.h"

namespace Engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  Vector2 centre = offset_, scale{1, 1};
  if (auto* t = gameObject().GetComponent<Transform>()) {
    scale = t->LossyScale().xy();
    centre = t->TransformPoint({offset_.x, offset_.y, 0}).xy();
  }
  const float halfW = std::abs(size_.x * scale.x) / 2, halfH = std::abs(size_.y * scale.y) / 2;
  return std::abs(worldPoint.x - centre.x) <= halfW && std::abs(worldPoint.y - centre.y) <= halfH;
}

namespace Physics2D {
namespace {

void Visit(GameObject& object, Vector2 point, GameObject*& best, float& bestZ) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (auto* collider = object.GetComponent<BoxCollider2D>(); collider && collider->Enabled() &&
                                                             collider->OverlapPoint(point)) {
    auto* t = object.GetComponent<Transform>();
    const float z = t ? t->Position().z : 0;
    if (!best || z <= bestZ) best = &object, bestZ = z;
  }
  for (size_t i = 0, n = object.ChildCount(); i < n; ++i) Visit(*object.GetChild(i), point, best, bestZ);
}

}  // namespace

GameObject* OverlapPoint(Vector2 worldPoint) {
  GameObject* best = nullptr;
  float bestZ = 0;
  for (GameObject* root : SceneManager::AllRootGameObjects()) Visit(*root, worldPoint, best, bestZ);
  return best;
}

GameObject* RaycastScreenPoint(Vector2 screenPoint) {
  Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  return OverlapPoint(camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy());
}

}  // namespace Physics2D
}  // namespace Engine
