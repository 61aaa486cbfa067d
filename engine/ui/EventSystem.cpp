#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputBlocker.h"

namespace Engine::UI::EventSystem {
namespace {

template <class Handler, class Call>
bool Send(GameObject& target, Call call) {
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
    return true;
  }
  return false;
}

}  // namespace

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
  steps = std::max(steps, 1);
  Vector2 step = total / static_cast<float>(steps);
  PointerEventData data{{}, step};
  bool any = BeginDrag(target, data);
  for (int i = 0; i < steps; ++i) {
    data.position += step;
    any = Drag(target, data) || any;
  }
  return EndDrag(target, data) || any;
}

}  // namespace Engine::UI::EventSystem
