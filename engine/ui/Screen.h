// The display the UI is laid out on: resolution in pixels and the safe area (the part
// clear of notches and rounded corners, origin at the lower left). Tests and the app's
// shell set them; each runtime starts with a 1080 x 1920 portrait screen, all of it safe.
#pragma once

#include "engine/geometry/Geometry.h"

namespace Engine::UI::Screen {

int Width();
int Height();
Vector2 Size();
Rect SafeArea();

// Sizes below 1 are raised to 1. Until SetSafeArea is called the safe area is the whole screen;
// a safe area with a negative size or a non-finite value is refused (logged).
void SetSize(int width, int height);
void SetSafeArea(Rect safeArea);

}  // namespace Engine::UI::Screen
