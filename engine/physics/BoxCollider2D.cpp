/*
 * Tests axis-aligned world rectangles against points and against each other, and reports new
 * contacts. In each fixed step a trigger body walks the object trees, compares the overlaps it
 * finds with those kept from the step before, and tells the handlers of both objects about the new
 * ones. The point queries walk the same trees and keep the hit with the lowest z. The tests share
 * WorldBox, so offset and scale count alike in all of them.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/transform/Transform.h"

namespace Engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  Vector2 centre, half;
  WorldBox(centre, half);
  return std::abs(worldPoint.x - centre.x) <= half.x && std::abs(worldPoint.y - centre.y) <= half.y;
}

// Without a transform, offset and size are taken as world units. A size of 2 by 1 at scale -3 by 1
// gives half extents 3 by 0.5; the absolute value keeps a mirrored object's box valid.
void BoxCollider2D::WorldBox(Vector2& centre, Vector2& half) const {
  centre = offset_;
  Vector2 scale{1, 1};
  if (auto* t = gameObject().GetComponent<Transform>()) {
    scale = t->LossyScale().xy();
    centre = t->TransformPoint({offset_.x, offset_.y, 0}).xy();
  }
  half = {std::abs(size_.x * scale.x) / 2, std::abs(size_.y * scale.y) / 2};
}

bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const {
  Vector2 a, ah, b, bh;
  WorldBox(a, ah);
  other.WorldBox(b, bh);
  return std::abs(a.x - b.x) <= ah.x + bh.x && std::abs(a.y - b.y) <= ah.y + bh.y;
}

namespace {

void CollectOverlaps(GameObject& object, const BoxCollider2D& body, std::vector<BoxCollider2D*>& out) {
  // An inactive object hides its whole subtree, while a disabled collider hides only itself: the
  // children are still visited.
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (auto* collider = object.GetComponent<BoxCollider2D>();
      collider && collider != &body && collider->Enabled() && collider->Overlaps(body))
    out.push_back(collider);
  for (size_t i = 0, n = object.ChildCount(); i < n; ++i) CollectOverlaps(*object.GetChild(i), body, out);
}

void TellHandlers(GameObject& object, BoxCollider2D& other) {
  for (auto* handler : object.GetComponents<ITriggerEnterHandler>()) {
    if (object.IsDestroyed() || other.gameObject().IsDestroyed()) return;
    handler->OnTriggerEnter(other);
  }
}

}  // namespace

void TriggerBody2D::FixedUpdate() {
  auto* own = gameObject().GetComponent<BoxCollider2D>();
  if (!own || !own->Enabled()) {
    // With the contacts forgotten, overlaps that still exist when the collider is enabled again
    // are reported as new.
    touching_.clear();
    return;
  }
  std::vector<BoxCollider2D*> now;
  for (GameObject* root : SceneManager::AllRootGameObjects()) CollectOverlaps(*root, *own, now);
  std::vector<ComponentHandle<BoxCollider2D>> entered;
  for (auto* collider : now) {
    ComponentHandle<BoxCollider2D> handle(collider);
    bool known = false;
    for (auto& t : touching_) known = known || t == handle;
    if (!known) entered.push_back(handle);
  }
  // Replaced before any handler runs, with ended contacts left out, so a pair that parts and meets
  // again is reported again.
  touching_.clear();
  for (auto* collider : now) touching_.emplace_back(collider);
  // Handlers may destroy either object: each contact is checked again before it is told.
  ComponentHandle<BoxCollider2D> self(own);
  for (auto& handle : entered) {
    auto* other = handle.Get();
    auto* body = self.Get();
    if (!other || !body) continue;
    TellHandlers(gameObject(), *other);
    if ((other = handle.Get()) && (body = self.Get())) TellHandlers(other->gameObject(), *body);
  }
}

namespace Physics2D {
namespace {

void Visit(GameObject& object, Vector2 point, GameObject*& best, float& bestZ) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (auto* collider = object.GetComponent<BoxCollider2D>(); collider && collider->Enabled() &&
                                                             collider->OverlapPoint(point)) {
    auto* t = object.GetComponent<Transform>();
    const float z = t ? t->Position().z : 0;
    // The first hit is taken whatever its z, so the starting bestZ of 0 never competes. Parents
    // are visited before children, so at equal z a child wins over its parent.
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
