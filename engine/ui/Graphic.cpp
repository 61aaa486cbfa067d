/*
 * Works out opacity on demand; a disabled or inactive graphic counts as fully transparent.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

float Graphic::VisibleAlpha() const {
  if (!IsActiveAndEnabled()) return 0;
  return color_.a * CanvasGroup::AlphaAt(gameObject());
}

}  // namespace Engine::UI
