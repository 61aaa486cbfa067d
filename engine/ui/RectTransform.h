// Engine::UI::RectTransform: a UI rectangle placed in its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (fraction of its own size) and an anchored
// position (offset of the pivot from the anchors' reference point). The rectangle's size is
// the parent's size times the anchor span plus sizeDelta. Everything is derived on demand,
// so a parent's resize moves and stretches the children as an engine's layout does.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"
#include "engine/transform/Transform.h"

namespace Engine::UI {

class RectTransform : public Transform {
 public:
  static RectTransform& Of(GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { VisualState::Set(anchorMin_, v); }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { VisualState::Set(anchorMax_, v); }
  void SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
  }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { VisualState::Set(pivot_, v); }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { VisualState::Set(anchoredPosition_, v); }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { VisualState::Set(sizeDelta_, v); }

  // Lower-left / upper-right corner relative to the lower-left / upper-right anchor.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle's size, and the rectangle in local space (the pivot at the origin).
  Vector2 Size() const;
  Rect GetRect() const;
  // The same for a parent of this size / rectangle, and the local position (pivot) in it:
  // what a pass over the whole tree uses, handing each parent's values down.
  Vector2 SizeIn(Vector2 parentSize) const { return Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_; }
  Rect RectIn(Vector2 parentSize) const;
  Vector2 LocalPositionIn(const Rect& parentRect) const { return ReferencePointIn(parentRect) + anchoredPosition_; }
  // Sets sizeDelta so the rectangle gets this size with the current anchors.
  void SetSize(Vector2 size);

  // Lower left, upper left, upper right, lower right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  RectTransform* ParentRect() const;

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 position) override;
  Vector3 LocalScale() const override;

 private:
  bool IsScreenRoot() const;
  Vector2 ParentSize() const;
  // Where the anchored position is measured from, in the parent's local space.
  Vector2 ReferencePoint() const;
  Vector2 ReferencePointIn(const Rect& parentRect) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

}  // namespace Engine::UI
