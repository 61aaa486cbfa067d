/*
 * Routes clicks and calls from code through SetActive, which stores the state before it switches
 * the objects and calls the listener, so IsActive already returns the new value there.
 */
#include "app/ui/menu/Switch.h"

namespace Vornek::Quintar::UI {

void Switch::SetActive(bool value) {
  isActive = value;
  for (auto& object : activeStateObjects)
    if (auto* o = object.Get()) o->SetActive(value);
  for (auto& object : disabledStateObjects)
    if (auto* o = object.Get()) o->SetActive(!value);
  // A copy: the listener may replace itself.
  if (auto listener = OnActiveChanged) listener(value);
}

void Switch::OnPointerClick(const Engine::UI::PointerEventData&) {
  if (PointerClickEnabled) SetActive(!isActive);
}

}  // namespace Vornek::Quintar::UI
