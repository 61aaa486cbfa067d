/*
 * Derives a rectangle's size, position and scale from its stored anchors, pivot, anchored position
 * and size delta whenever they are asked for. Sizes are found by climbing the parents, while the
 * setters for size, offsets and local position work backwards to the stored fields. The object of
 * a root canvas is the exception: its size, x and y position and scale come from the screen and
 * the canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  if (object.GetComponent<Transform>())
    Log::Write(LogLevel::Error, "RectTransform: \"" + object.Name() + "\" already has a plain Transform");
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
  GameObject* parent = gameObject().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsScreenRoot() const {
  auto* canvas = gameObject().GetComponent<Canvas>();
  return canvas && canvas->IsRootCanvas();
}

Vector2 RectTransform::ParentSize() const {
  auto* parent = ParentRect();
  // Without a parent rectangle the size is zero, so anchors add nothing and sizeDelta alone
  // decides.
  return parent ? parent->Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
  // Dividing here offsets the scale that LocalScale returns: a 1920x1080 screen at factor 2 gives
  // a 960x540 root drawn at twice its size.
  if (IsScreenRoot()) return Screen::Size() / gameObject().GetComponent<Canvas>()->ScaleFactor();
  return SizeIn(ParentSize());
}

namespace {
Rect RectAroundPivot(Vector2 size, Vector2 pivot) {
  // A size of 100x40 with pivot (0.5, 0) spans x -50 to 50 and y 0 to 40.
  Vector2 min = -Vector2::Scale(pivot, size);
  return {min.x, min.y, size.x, size.y};
}
}  // namespace

Rect RectTransform::GetRect() const { return RectAroundPivot(Size(), pivot_); }

Rect RectTransform::RectIn(Vector2 parentSize) const { return RectAroundPivot(SizeIn(parentSize), pivot_); }

// Inverts SizeIn: in a parent 200 wide with anchors 0 and 1, a width of 150 needs a sizeDelta of
// -50.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_)); }

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves the lower left corner and leaves the upper right one in place. With size 100, pivot 0.5
  // and position 0, changing the minimum from -50 to -30 gives size 80 and position 10, so the
  // maximum stays 50.
  Vector2 delta = v - OffsetMin();
  SetSizeDelta(sizeDelta_ - delta);
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(delta, Vector2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 delta = v - OffsetMax();
  SetSizeDelta(sizeDelta_ + delta);
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(delta, pivot_));
}

Vector2 RectTransform::ReferencePoint() const {
  auto* parent = ParentRect();
  return parent ? ReferencePointIn(parent->GetRect()) : Vector2{};
}

Vector2 RectTransform::ReferencePointIn(const Rect& parentRect) const {
  // The pivot picks the point between the anchors: anchors 0.25 and 0.75 with pivot 0.5 give 0.5,
  // which is 100 from the left of a parent 200 wide.
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

Vector3 RectTransform::LocalPosition() const {
  // The root's rectangle spans the screen from its lower left corner, whatever its pivot.
  if (IsScreenRoot()) return Vector3(Vector2::Scale(Screen::Size(), pivot_), localPosition_.z);
  return Vector3(ReferencePoint() + anchoredPosition_, localPosition_.z);
}

void RectTransform::SetLocalPosition(Vector3 position) {
  VisualState::Set(localPosition_.z, position.z);
  // For a screen root only z is kept, as LocalPosition takes x and y from the screen.
  if (!IsScreenRoot()) SetAnchoredPosition(position.xy() - ReferencePoint());
}

Vector3 RectTransform::LocalScale() const {
  if (!IsScreenRoot()) return localScale_;
  float s = gameObject().GetComponent<Canvas>()->ScaleFactor();
  return {s, s, s};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = GetRect();
  return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

}  // namespace Engine::UI
