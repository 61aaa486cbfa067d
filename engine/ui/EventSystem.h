// Pointer input as a player gives it, sent to an object: a click, or a drag (begin, moves,
// end). The event goes to the handlers of the nearest object, from the target up, that has
// handlers of that kind (a click on a button's label reaches the button). Input is refused
// when the target is inactive, under a group that does not block raycasts, outside an
// active modal group, or while an InputBlocker is held.
//
// A pointing device (mouse, touch; the renderer feeds them) goes through PointerPressed,
// PointerMoved and PointerReleased at screen positions: the target is the topmost raycast
// target there (Raycast, engine/ui/DrawList.h), else the world's collider under it
// (engine/physics/BoxCollider2D.h); it gets down and up; a release over the
// same click handler clicks it; a move of DRAG_THRESHOLD pixels or more while pressed
// turns the press into a drag of the nearest drag handler (then no click). Keys go to the
// focused input field; Escape leaves it, or, with none focused, is the platform's back
// (Engine::Application::OnBackButton). Main thread only.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"

namespace Engine::UI {

struct PointerEventData {
  Vector2 position;     // screen pixels
  Vector2 delta;        // movement since the last drag event, screen pixels
  Vector2 scrollDelta;  // wheel steps in pixels, up and right positive
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

namespace EventSystem {

// Whether a pointer on `target` reaches it (the refusal rules above).
bool ReceivesPointer(const GameObject& target);

// Each returns whether a handler got the event.
bool Click(GameObject& target, PointerEventData data = {});
bool BeginDrag(GameObject& target, PointerEventData data = {});
bool Drag(GameObject& target, PointerEventData data);
bool EndDrag(GameObject& target, PointerEventData data = {});
// BeginDrag, one Drag per step of `total / steps`, EndDrag.
bool DragBy(GameObject& target, Vector2 total, int steps = 1);
bool PointerDown(GameObject& target, PointerEventData data = {});
bool PointerUp(GameObject& target, PointerEventData data = {});
bool Scroll(GameObject& target, PointerEventData data);

// The pointing device, in screen pixels (origin lower left).
inline constexpr float DRAG_THRESHOLD = 10;
void PointerPressed(Vector2 position);
void PointerMoved(Vector2 position);
void PointerReleased(Vector2 position);
void Wheel(Vector2 position, Vector2 scrollDelta);
bool IsPointerPressed();
bool IsDragging();

// The keyboard.
enum class Key { Backspace, Return, Escape };
void KeyText(std::string_view utf8);
void KeyPressed(Key key);

}  // namespace EventSystem
}  // namespace Engine::UI
