/*
 * Turns raw pointer and key input into calls on handler components. PointerPressed, PointerMoved
 * and PointerReleased share one pointer record in the runtime's UiState: the press fixes the
 * targets, movement may turn it into a drag, and the release ends that drag or may click. Their
 * events go through Send, which checks ReceivesPointer and then climbs from the target to the
 * nearest object with a handler. Direct calls such as Click and DragBy take the same route without
 * touching the pointer record. Keys go to the focused field, except that Escape without one acts
 * as the back button.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/detail/UiState.h"

namespace Engine::UI::EventSystem {
namespace {

// The nearest object from `target` up with an active, enabled handler of this kind.
template <class Handler>
GameObject* HandlerObject(GameObject* target) {
  for (GameObject* o = target; o; o = o->Parent())
    for (auto* component : o->GetComponents<Component>())
      if (dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled()) return o;
  return nullptr;
}

template <class Handler, class Call>
bool Send(GameObject& target, Call call) {
  // Checked for the target itself, not for the ancestor that ends up handling the event.
  if (!ReceivesPointer(target)) return false;
  for (GameObject* o = &target; o; o = o->Parent()) {
    std::vector<ComponentHandle<Component>> handlers;
    for (auto* component : o->GetComponents<Component>())
      if (dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled()) handlers.emplace_back(component);
    if (handlers.empty()) continue;
    // Through handles, checked again before each call: an earlier handler may have
    // destroyed a later one (even at once, freeing it).
    for (auto& handle : handlers) {
      Component* component = handle.Get();
      if (!component || component->IsDestroyed()) continue;
      call(*dynamic_cast<Handler*>(component));
    }
    // The event stops at the first object that has handlers; those further up don't see it.
    return true;
  }
  return false;
}

// The UI first; where it has no raycast target, the world's colliders.
GameObject* PointerTarget(Vector2 position) {
  if (GameObject* ui = Raycast(position)) return ui;
  return Physics2D::RaycastScreenPoint(position);
}

}  // namespace

// World colliders reach this check through Send just as UI objects do, so a modal overlay or input
// blocker shields the world as well.
bool ReceivesPointer(const GameObject& target) {
  if (target.IsDestroyed() || !target.ActiveInHierarchy()) return false;
  if (InputBlocker::IsBlocked()) return false;
  if (!CanvasGroup::BlocksRaycastsAt(target)) return false;
  return !CanvasGroup::BlockedByModal(target);
}

bool Click(GameObject& target, PointerEventData data) {
  return Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

bool BeginDrag(GameObject& target, PointerEventData data) {
  return Send<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

bool Drag(GameObject& target, PointerEventData data) {
  return Send<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

bool EndDrag(GameObject& target, PointerEventData data) {
  return Send<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

bool DragBy(GameObject& target, Vector2 total, int steps) {
  // A count of 0 or less becomes one step, which keeps the division valid.
  steps = std::max(steps, 1);
  Vector2 step = total / static_cast<float>(steps);
  // The drag starts at (0, 0) and adds one step per move: a total of (100, 0) in 4 steps sends
  // deltas of (25, 0) and ends at (100, 0).
  PointerEventData data{{}, step, {}};
  bool any = BeginDrag(target, data);
  for (int i = 0; i < steps; ++i) {
    data.position += step;
    // The call stands left of ||, so it runs even when an earlier one was already handled; EndDrag
    // below relies on the same order.
    any = Drag(target, data) || any;
  }
  return EndDrag(target, data) || any;
}

bool PointerDown(GameObject& target, PointerEventData data) {
  return Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

bool PointerUp(GameObject& target, PointerEventData data) {
  return Send<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

bool Scroll(GameObject& target, PointerEventData data) {
  return Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void PointerPressed(Vector2 position) {
  auto state = detail::RuntimeLocal<detail::UiState>();
  if (!state) return;
  auto& p = state->pointer;
  if (p.pressed) PointerReleased(p.lastPosition);  // a lost release (the window lost the mouse)
  // Looked up after a lost release has been dealt with, as its handlers may have changed what lies
  // here.
  GameObject* hit = PointerTarget(position);
  // A press anywhere but on the focused field leaves it, as a tap beside a text box does.
  if (auto* field = state->focusedField.Get()) {
    GameObject& fieldObject = field->gameObject();
    if (!hit || (hit != &fieldObject && !hit->IsChildOf(fieldObject))) field->EndEdit();
  }
  p = {};
  p.pressed = true;
  p.pressPosition = p.lastPosition = position;
  p.pressTarget = hit;
  // Either target may be an ancestor of the object hit, so pressing a button inside a draggable
  // parent can drag that parent. An object that only handles OnDrag is the second choice.
  p.dragTarget = HandlerObject<IBeginDragHandler>(hit);
  if (!p.dragTarget) p.dragTarget = HandlerObject<IDragHandler>(hit);
  if (hit) PointerDown(*hit, {position, {}, {}});
}

void PointerMoved(Vector2 position) {
  auto state = detail::RuntimeLocalIfExists<detail::UiState>();
  if (!state || !state->pointer.pressed) return;
  auto& p = state->pointer;
  const Vector2 delta = position - p.lastPosition;
  p.lastPosition = position;
  GameObject* target = p.dragTarget.Get();
  if (!target) return;
  if (!p.dragging) {
    // Measured straight from the press point, so jitter around it doesn't add up to a drag, and a
    // release before this distance is reached can still click.
    if (Vector2::Distance(position, p.pressPosition) < DRAG_THRESHOLD) return;
    p.dragging = true;
    // If a press at x = 100 becomes a drag at x = 120, both calls below carry a delta of 20; a
    // next move to 125 then sends 5.
    BeginDrag(*target, {position, position - p.pressPosition, {}});
    // The whole way from the press moves the content, not only this step.
    if (auto* still = p.dragTarget.Get()) Drag(*still, {position, position - p.pressPosition, {}});
    return;
  }
  Drag(*target, {position, delta, {}});
}

void PointerReleased(Vector2 position) {
  auto state = detail::RuntimeLocalIfExists<detail::UiState>();
  if (!state || !state->pointer.pressed) return;
  // A copy, with the shared record cleared before any handler runs: handlers see the pointer as
  // released, and a press they start isn't wiped afterwards.
  auto p = state->pointer;
  state->pointer = {};
  const PointerEventData data{position, position - p.lastPosition, {}};
  if (auto* pressed = p.pressTarget.Get()) PointerUp(*pressed, data);
  // A release that ends a drag never clicks, even when the pointer is back over the pressed
  // object.
  if (p.dragging) {
    if (auto* target = p.dragTarget.Get()) EndDrag(*target, data);
    return;
  }
  // Fetched again because the PointerUp handlers may have destroyed it.
  auto* pressed = p.pressTarget.Get();
  if (!pressed) return;
  GameObject* clickTarget = HandlerObject<IPointerClickHandler>(pressed);
  // Press and release must lead to the same click handler, not to the same object: pressing a
  // button's label and releasing on its background still clicks. The event goes to the pressed
  // object, so ReceivesPointer judges that one.
  if (clickTarget && clickTarget == HandlerObject<IPointerClickHandler>(PointerTarget(position))) Click(*pressed, data);
}

void Wheel(Vector2 position, Vector2 scrollDelta) {
  if (GameObject* hit = PointerTarget(position)) Scroll(*hit, {position, {}, scrollDelta});
}

bool IsPointerPressed() {
  auto state = detail::RuntimeLocalIfExists<detail::UiState>();
  return state && state->pointer.pressed;
}

bool IsDragging() {
  auto state = detail::RuntimeLocalIfExists<detail::UiState>();
  return state && state->pointer.dragging;
}

void KeyText(std::string_view utf8) {
  auto state = detail::RuntimeLocalIfExists<detail::UiState>();
  // Text typed while no field has the focus is dropped.
  if (auto* field = state ? state->focusedField.Get() : nullptr) field->Type(utf8);
}

void KeyPressed(Key key) {
  auto state = detail::RuntimeLocalIfExists<detail::UiState>();
  auto* field = state ? state->focusedField.Get() : nullptr;
  switch (key) {
    case Key::Backspace:
      if (field) field->Backspace();
      break;
    case Key::Return:
      if (field) field->Submit();
      break;
    case Key::Escape:
      // Escape first leaves the field being edited; it takes another press to go back.
      if (field && field->IsFocused())
        field->EndEdit();
      else
        Application::PressBackButton();
      break;
  }
}

}  // namespace Engine::UI::EventSystem
