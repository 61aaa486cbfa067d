// Base of the widgets a player operates (button, toggle, input field): an interactable
// flag, combined with the object's active state and the canvas groups above it.
#pragma once

#include "engine/Component.h"

namespace Engine::UI {

class Selectable : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Own flag, enabled and active in hierarchy, and every canvas group above interactable.
  bool IsInteractable() const;
  // IsInteractable and the pointer reaches the object (not blocked): what a player can use.
  bool CanBeOperated() const;

 private:
  bool interactable_ = true;
};

}  // namespace Engine::UI
