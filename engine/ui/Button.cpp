#include "engine/ui/Button.h"

namespace Engine::UI {

bool Button::Click() {
  if (!CanBeOperated()) return false;
  onClick_.Notify();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) {
  // The event system already checked that the pointer reaches us.
  if (IsInteractable()) onClick_.Notify();
}

}  // namespace Engine::UI
