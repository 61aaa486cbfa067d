#pragma once
// Keeps exactly `sceneWidth` world units across the screen, whatever its aspect, by setting
// the orthographic size of the camera on the same object every frame; the view never gets
// lower than `cameraSizeMin` allows.

#include "engine/Component.h"
#include "engine/camera/Camera.h"

namespace Vornek::Framework {

class CameraWidthFitter : public Engine::Component {
 public:
  float sceneWidth = 13;   // editor-set, world units
  float cameraSizeMin = 0; // editor-set, half height in world units

  // The size the camera gets on a screen of this resolution.
  static float FittedSize(float sceneWidth, float cameraSizeMin, int screenWidth, int screenHeight);

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::ComponentHandle<Engine::Camera> _camera;
};

}  // namespace Vornek::Framework
