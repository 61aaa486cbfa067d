// The display the UI is laid out on: resolution in pixels, the safe area (the part clear
// of notches and rounded corners, origin at the lower left) and the orientation the app
// asks for. Tests and the app's shell set them; each runtime starts with a 1080 x 1920
// portrait screen, all of it safe.
#pragma once

#include "engine/geometry/Geometry.h"

namespace Engine::UI {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

}  // namespace Engine::UI

namespace Engine::UI::Screen {

int Width();
int Height();
Vector2 Size();
Rect SafeArea();

// Sizes below 1 are raised to 1. Until SetSafeArea is called the safe area is the whole screen;
// a safe area with a negative size or a non-finite value is refused (logged).
void SetSize(int width, int height);
void SetSafeArea(Rect safeArea);

// The orientation requested of the device. The desktop window does not turn: a request is
// kept and read back, and the size stays as set.
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);

}  // namespace Engine::UI::Screen
