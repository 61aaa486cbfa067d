// Engine::Camera: an orthographic camera at its transform's position, looking along +Z.
// Its orthographic size is half the visible height in world units; the width follows the
// screen's aspect. Converts between world points and screen pixels (origin lower left,
// z = depth from the camera). Main() is the camera tagged "MainCamera".
#pragma once

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine {

class Camera : public Component {
 public:
  static Camera* Main();

  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { VisualState::Set(orthographicSize_, size); }
  // What the screen is cleared to before the world is drawn.
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { VisualState::Set(backgroundColor_, color); }
  float Aspect() const;  // screen width / height

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

 private:
  Vector3 Eye() const;
  float orthographicSize_ = 5;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace Engine
