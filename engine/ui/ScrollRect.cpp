/*
 * Scrolls by moving the content's anchored position, from 0 to -Range().x across and from 0 to
 * Range().y up. Drags and the wheel go through ScrollBy, normalized positions through
 * SetNormalizedPosition, and both end in SetContentPosition, which clamps to the range, moves the
 * content and then notifies.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* ScrollRect::Content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content; }

RectTransform* ScrollRect::Viewport() const {
  if (auto* v = viewport_.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

// Content 1000 high in a viewport 400 high can move 600; content that fits, or a missing
// rectangle, gives 0.
Vector2 ScrollRect::Range() const {
  auto* content = Content();
  auto* viewport = Viewport();
  if (!content || !viewport) return {};
  Vector2 c = content->Size(), v = viewport->Size();
  return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
  auto* content = Content();
  if (!content) return {0, 1};
  Vector2 range = Range(), p = content->AnchoredPosition();
  // With a y range of 600, an offset of 150 gives 1 - 150 / 600 = 0.75. An axis that cannot move
  // reports its left or top end, which also avoids dividing by zero.
  return {range.x > 0 ? std::clamp(-p.x / range.x, 0.0f, 1.0f) : 0.0f,
          range.y > 0 ? std::clamp(1 - p.y / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  Vector2 range = Range();
  SetContentPosition({-std::clamp(position.x, 0.0f, 1.0f) * range.x, (1 - std::clamp(position.y, 0.0f, 1.0f)) * range.y});
}

void ScrollRect::SetContentPosition(Vector2 position) {
  auto* content = Content();
  if (!content || !std::isfinite(position.x) || !std::isfinite(position.y)) return;  // a NaN would stick
  Vector2 range = Range();
  position = {std::clamp(position.x, -range.x, 0.0f), std::clamp(position.y, 0.0f, range.y)};
  // Pushing on against an end clamps to the same place, so listeners hear nothing.
  if (position == content->AnchoredPosition()) return;
  content->SetAnchoredPosition(position);
  onValueChanged_.Notify(NormalizedPosition());
}

void ScrollRect::ScrollBy(Vector2 delta) {
  auto* content = Content();
  if (!content) return;
  Vector2 p = content->AnchoredPosition();
  // The axis flags are applied here alone, so SetNormalizedPosition moves an axis even when it is
  // off.
  if (horizontal_) p.x += delta.x;
  if (vertical_) p.y += delta.y;
  SetContentPosition(p);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!dragging_) return;
  // Converts the pointer's movement to canvas units: 30 at scale 1.5 moves the content by 20.
  ScrollBy(data.delta / Canvas::ScaleFactorOf(gameObject()));
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

// Wheel up shows what is above: the content moves down.
void ScrollRect::OnScroll(const PointerEventData& data) { ScrollBy(-data.scrollDelta / Canvas::ScaleFactorOf(gameObject())); }

}  // namespace Engine::UI
