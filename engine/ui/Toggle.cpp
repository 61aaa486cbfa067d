/*
 * Flips a stored flag: Click needs CanBeOperated, OnPointerClick only IsInteractable, and both go
 * through SetIsOn, which stores the value before notifying.
 */
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged_.Notify(on);
}

bool Toggle::Click() {
  if (!CanBeOperated()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace Engine::UI
