// Engine::UI::RectMask2D: clips everything below its object to its rectangle (on screen,
// the rectangle's bounding box). A scroll list's viewport clips its content the same way
// without one.
#pragma once

#include "engine/Component.h"

namespace Engine::UI {

class RectMask2D : public Component {};

}  // namespace Engine::UI
