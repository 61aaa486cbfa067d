// Key input as the platform delivers it. A key press reaches the frame loop in the Input
// phase of the next frame; GetKeyDown is true from then until that frame ends, so every
// update of that one frame sees it. Main thread only.
//
//   Engine::Input::PressKey(Engine::KeyCode::Space);   // the platform (or a test)
//   if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) ...;  // in an update
#pragma once

namespace Engine {

enum class KeyCode { Space };

namespace Input {

bool GetKeyDown(KeyCode key);
// Queues a press for the next frame (needs a runtime; without one it is dropped).
void PressKey(KeyCode key);

}  // namespace Input
}  // namespace Engine
