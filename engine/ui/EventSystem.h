// Pointer input as a player gives it, sent to an object: a click, or a drag (begin, moves,
// end). The event goes to the handlers of the nearest object, from the target up, that has
// handlers of that kind (a click on a button's label reaches the button). Input is refused
// when the target is inactive, under a group that does not block raycasts, outside an
// active modal group, or while an InputBlocker is held. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Geometry.h"

namespace Engine::UI {

struct PointerEventData {
  Vector2 position;  // screen pixels
  Vector2 delta;     // movement since the last drag event, screen pixels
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

}  // namespace EventSystem
}  // namespace Engine::UI
