/*
 * Answers whether a widget takes input: CanBeOperated adds the pointer's reach to IsInteractable,
 * so it is never true when that is false.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
  return interactable_ && !IsDestroyed() && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

bool Selectable::CanBeOperated() const { return IsInteractable() && EventSystem::ReceivesPointer(gameObject()); }

}  // namespace Engine::UI
