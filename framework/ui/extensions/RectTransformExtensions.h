#pragma once
// UI layers: a sub-root is a new rectangle laid exactly over its parent (same anchors,
// position and size, unit scale) as its last child, so what is put in it draws above the
// parent's earlier children. Used to stack the screens' layers.

#include <string>

#include "engine/ui/RectTransform.h"

namespace Vornek::Framework::Extensions::RectTransformExtensions {

Engine::UI::RectTransform& CreateSubRoot(Engine::UI::RectTransform& parent, std::string name);

}  // namespace Vornek::Framework::Extensions::RectTransformExtensions
