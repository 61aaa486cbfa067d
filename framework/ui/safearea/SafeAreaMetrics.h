#pragma once
// What the safe-area components apply from: the screen's resolution and safe area in pixels
// and the scale factor of the canvas that turns pixels into canvas units. Kept after each
// application so a component re-applies only when one of them changed.

#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"
#include "engine/ui/Canvas.h"

namespace Vornek::Framework::UI {

struct SafeAreaMetrics {
  Engine::Vector2 resolution;
  Engine::Rect safeArea;
  float scaleFactor = 1;

  // The current values; a missing canvas counts as scale 1.
  static SafeAreaMetrics Current(const Engine::UI::Canvas* canvas);
  // Resolution by more than 1e-5 pixels, or any change of the safe area or scale factor.
  bool DiffersFrom(const SafeAreaMetrics& last) const;
  // Guards against a zero factor from a canvas being torn down.
  float SafeScale() const { return scaleFactor > 0 ? scaleFactor : 1; }
};

}  // namespace Vornek::Framework::UI
