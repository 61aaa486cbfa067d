// Engine::UI::Canvas: the root of a UI tree. A root canvas (no canvas above it) covers the
// screen: its RectTransform is the screen size divided by the scale factor, centred on the
// screen, scaled by the factor, so world positions under it are screen pixels.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Engine::UI {

class Canvas : public Component {
 public:
  // Nested canvases report the root's factor, as they are drawn at its scale.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);  // values <= 0 are refused (logged)
  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // Nearest canvas on the object or above it, or null.
  static Canvas* Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }
  // ScaleFactor of the nearest canvas, 1 when there is none.
  static float ScaleFactorOf(const GameObject& object);

  // Draw order of root canvases (higher on top; equal ones in hierarchy order). A nested
  // canvas keeps its place in its parent's order unless it overrides the sorting.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { VisualState::Set(sortingOrder_, order); }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { VisualState::Set(overrideSorting_, v); }

 private:
  float scaleFactor_ = 1;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace Engine::UI
