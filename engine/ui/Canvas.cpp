/*
 * Resolves a canvas against its hierarchy by climbing the parents: the last canvas met on the way
 * up is the root, and its scale factor counts for the canvases nested below it.
 */
#include "engine/ui/Canvas.h"

#include <string>

#include "engine/Log.h"

namespace Engine::UI {

float Canvas::ScaleFactor() const {
  const Canvas* root = this;
  for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated test so that NaN is refused too; factor <= 0 would be false for it.
  if (!(factor > 0)) {
    Log::Write(LogLevel::Error, "Canvas: refused scale factor " + std::to_string(factor));
    return;
  }
  VisualState::Set(scaleFactor_, factor);
}

bool Canvas::IsRootCanvas() const {
  GameObject* parent = gameObject().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFactorOf(const GameObject& object) {
  auto* canvas = Of(object);
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace Engine::UI
