// Key input as the platform delivers it. A key press reaches the frame loop in the Input
// phase of the next frame; GetKeyDown is true from then until that frame ends, so every
// update of that one frame sees it; GetKey is true from then until the release reaches a
// frame. Main thread only.
//
//   Engine::Input::PressKey(Engine::KeyCode::Space);   // the platform (or a test)
//   if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) ...;  // in an update
#pragma once

namespace Engine {

enum class KeyCode { Space, UpArrow, DownArrow, RightArrow, LeftArrow };

namespace Input {

bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
// Queue a press or a release for the next frame (need a runtime; without one they are dropped).
void PressKey(KeyCode key);
void ReleaseKey(KeyCode key);

}  // namespace Input
}  // namespace Engine
