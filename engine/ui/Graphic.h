// Base of what the UI draws (image, text): a colour and whether it catches the pointer.
// VisibleAlpha is what a player would see: the colour's alpha times the canvas groups'.
#pragma once

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine::UI {

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { VisualState::Set(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { VisualState::Set(color_.a, alpha); }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { VisualState::Set(raycastTarget_, v); }
  float VisibleAlpha() const;

 private:
  Color color_;
  bool raycastTarget_ = true;
};

}  // namespace Engine::UI
