/*
 * Maps points and angles between an object's own space and the world by recursing through the
 * nearest ancestors that have a transform. TransformPoint and InverseTransformPoint do the work,
 * and the position getter and setter go through the parent's versions of them.
 */
#include "engine/transform/Transform.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  double r = degrees * std::numbers::pi / 180.0;
  double c = std::cos(r), s = std::sin(r);
  return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}

// A scale of 0 flattens an axis and cannot be undone, so the inverse gives 0 there and not
// infinity.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Transform& Transform::Of(GameObject& object) {
  if (auto* t = object.GetComponent<Transform>()) return *t;
  return *object.AddComponent<Transform>();
}

Transform* Transform::AncestorOf(const GameObject& object) {
  for (GameObject* o = object.Parent(); o; o = o->Parent())
    if (auto* t = o->GetComponent<Transform>()) return t;
  return nullptr;
}

// Scale, then rotate, then move, then the parent's turn. With scale 2, 90 degrees and position
// (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and (10, 2, 0).
// InverseTransformPoint must undo these steps in reverse order.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = LocalPosition() + RotateZ(Vector3::Scale(LocalScale(), local), localEuler_.z);
  auto* parent = ParentTransform();
  return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  auto* parent = ParentTransform();
  Vector3 p = (parent ? parent->InverseTransformPoint(world) : world) - LocalPosition();
  p = RotateZ(p, -localEuler_.z);
  Vector3 s = LocalScale();
  return {SafeDivide(p.x, s.x), SafeDivide(p.y, s.y), SafeDivide(p.z, s.z)};
}

Vector3 Transform::Position() const {
  auto* parent = ParentTransform();
  return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
  auto* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::EulerAngles() const {
  auto* parent = ParentTransform();
  return parent ? parent->EulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
  auto* parent = ParentTransform();
  // Angles are not wrapped: a parent at 350 and a world angle of 10 store -340.
  VisualState::Set(localEuler_, parent ? world - parent->EulerAngles() : world);
}

Vector3 Transform::LossyScale() const {
  auto* parent = ParentTransform();
  return parent ? Vector3::Scale(parent->LossyScale(), LocalScale()) : LocalScale();
}

}  // namespace Engine
