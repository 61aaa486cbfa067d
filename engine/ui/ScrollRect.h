// Engine::UI::ScrollRect: a scroll list. Its content rectangle (pivot and anchors at the
// top left of the viewport) moves under drags, clamped so it never leaves the viewport;
// normalized positions are 0..1 (horizontal 0 = left edge, vertical 1 = top). Disabling the
// component stops it following drags (a parent carousel takes horizontal drags over). A
// mouse wheel scrolls it too. Its viewport clips the content when drawn.
#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/geometry/Geometry.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* Content() const;
  void SetContent(RectTransform* content);
  // The visible area: the set viewport, else this object's rectangle.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }

  // Moves the content by `delta` in canvas units (up and right positive), clamped.
  void ScrollBy(Vector2 delta);
  bool IsDragging() const { return dragging_; }
  CallbackList<Vector2>& OnValueChanged() { return onValueChanged_; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 private:
  Vector2 Range() const;  // how far the content can move on each axis
  void SetContentPosition(Vector2 position);

  ComponentHandle<RectTransform> content_;
  ComponentHandle<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool dragging_ = false;
  CallbackList<Vector2> onValueChanged_{"scroll value changed"};
};

}  // namespace Engine::UI
