// Engine::BoxCollider2D: a rectangle of the game world that takes the pointer. The event
// system gives a press that no UI raycast target takes to the world: the collider under the
// pointer nearest the camera (lowest world z; on a tie the later one in hierarchy order),
// seen through the main camera. Its object then gets the pointer handlers' events as a UI
// target would (engine/ui/EventSystem.h). Size and offset are in the object's local units,
// scaled by its transform (rotation is not applied).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"

namespace Engine {

class BoxCollider2D : public Component {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  // The world point lies inside the rectangle (edges included).
  bool OverlapPoint(Vector2 worldPoint) const;
  // The rectangle in world units: centre and half extents.
  void WorldBox(Vector2& centre, Vector2& half) const;
  bool Overlaps(const BoxCollider2D& other) const;

 private:
  Vector2 size_{1, 1};
  Vector2 offset_;
};

// Trigger contacts: a component on either object of a contact gets OnTriggerEnter with the
// other collider when the two rectangles start to overlap.
class ITriggerEnterHandler {
 public:
  virtual ~ITriggerEnterHandler() = default;
  virtual void OnTriggerEnter(BoxCollider2D& other) = 0;
};

// A moving body: each physics step (the fixed update) its object's collider is tested
// against every other enabled collider of an active object, and new overlaps are reported
// to the handlers of both objects. Contacts between two static colliders are not looked
// for, as a physics engine does not.
class TriggerBody2D : public Component {
 protected:
  void FixedUpdate() override;

 private:
  std::vector<ComponentHandle<BoxCollider2D>> touching_;
};

namespace Physics2D {

// The object of the enabled collider on an active object under the world point nearest the
// camera, or null.
GameObject* OverlapPoint(Vector2 worldPoint);
// The same for a screen point seen through the main camera; null without one.
GameObject* RaycastScreenPoint(Vector2 screenPoint);

}  // namespace Physics2D
}  // namespace Engine
