/*
 * Finds the main camera and maps between world points and screen pixels, using the eye position,
 * the orthographic size and the current screen size.
 */
#include "engine/camera/Camera.h"

#include "engine/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Screen.h"

namespace Engine {

Camera* Camera::Main() {
  // Tagged objects without an active, enabled camera are passed over.
  for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera"))
    if (auto* camera = object->GetComponent<Camera>(); camera && camera->IsActiveAndEnabled()) return camera;
  return nullptr;
}

float Camera::Aspect() const { return static_cast<float>(UI::Screen::Width()) / static_cast<float>(UI::Screen::Height()); }

Vector3 Camera::Eye() const {
  auto* t = gameObject().GetComponent<Transform>();
  return t ? t->Position() : Vector3{};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 d = world - Eye();
  float halfH = orthographicSize_, halfW = orthographicSize_ * Aspect();
  // Avoids dividing by a zero half-height.
  if (halfH <= 0) return {0, 0, d.z};
  // With size 5 on a 1920x1080 screen, the eye's own position maps to (960, 540) and a point 5
  // units above it to y = 1080.
  return {(d.x / halfW * 0.5f + 0.5f) * UI::Screen::Width(), (d.y / halfH * 0.5f + 0.5f) * UI::Screen::Height(),
          d.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 eye = Eye();
  float halfH = orthographicSize_, halfW = orthographicSize_ * Aspect();
  // The inverse mapping: y = 810 on that screen lies 2.5 units above the eye.
  return {eye.x + (screen.x / UI::Screen::Width() - 0.5f) * 2 * halfW,
          eye.y + (screen.y / UI::Screen::Height() - 0.5f) * 2 * halfH, eye.z + screen.z};
}

}  // namespace Engine
