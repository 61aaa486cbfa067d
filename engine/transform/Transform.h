// Engine::Transform: an object's place in space (local position, Euler rotation in
// degrees, scale) relative to the nearest ancestor that has one. World values are computed
// through the parents on each call, so there is nothing to keep in sync. Rotations compose
// about Z only when mapping positions (the app is 2D); X and Y angles are kept as state.
// Get one with Transform::Of(object), which adds it when missing.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"

namespace Engine {

class Transform : public Component {
 public:
  static Transform& Of(GameObject& object);
  // Nearest ancestor's transform (not this object's), or null.
  static Transform* AncestorOf(const GameObject& object);

  Transform* ParentTransform() const { return AncestorOf(gameObject()); }

  virtual Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { VisualState::Set(localPosition_, position); }
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 euler) { VisualState::Set(localEuler_, euler); }
  virtual Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { VisualState::Set(localScale_, scale); }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  // Sum of the local angles up the chain.
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 world);
  // Product of the local scales up the chain.
  Vector3 LossyScale() const;

  // Adds to the local angles (a turn composed after the current rotation).
  void Rotate(Vector3 eulerDegrees) { VisualState::Set(localEuler_, localEuler_ + eulerDegrees); }
  void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 protected:
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace Engine
