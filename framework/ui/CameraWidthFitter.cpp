/*
 * Looks up the camera once at start, then recomputes its size from the current screen every frame,
 * so a resize or rotation takes effect at the next update.
 */
#include "framework/ui/CameraWidthFitter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Screen.h"
#include "framework/core/Debug.h"

namespace Vornek::Framework {

float CameraWidthFitter::FittedSize(float sceneWidth, float cameraSizeMin, int screenWidth, int screenHeight) {
  // The engine's screen is never narrower than one pixel.
  const float width = static_cast<float>(std::max(screenWidth, 1));
  // Half the view's height is half its width times height over width: 13 units on 1080 x 1920 give
  // about 11.56.
  return std::max(cameraSizeMin, sceneWidth / width * 0.5f * static_cast<float>(screenHeight));
}

void CameraWidthFitter::Start() {
  _camera = gameObject().GetComponent<Engine::Camera>();
  if (!_camera) Debug::LogError("CameraWidthFitter: no camera on " + gameObject().Name(), this);
}

void CameraWidthFitter::Update() {
  if (auto* camera = _camera.Get())
    camera->SetOrthographicSize(
        FittedSize(sceneWidth, cameraSizeMin, Engine::UI::Screen::Width(), Engine::UI::Screen::Height()));
}

}  // namespace Vornek::Framework
