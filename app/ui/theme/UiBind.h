// Small helpers the views use to bind their editor-set parts: a click handler on a button
// that may be missing from the asset, and showing or hiding an object that may be missing.
//
//   UiBind::OnClick(closeButton, [this] { Close(); });
//   UiBind::Show(errorMessage, tooYoung);
#pragma once

#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Vornek::Quintar::UI::UiBind {

inline void OnClick(const Engine::ComponentHandle<Engine::UI::Button>& button, std::function<void()> action) {
  if (auto* b = button.Get()) b->AddOnClick(std::move(action));
}

inline void Show(const Engine::GameObjectHandle& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

template <class TComponent>
void Show(const Engine::ComponentHandle<TComponent>& component, bool shown) {
  if (auto* c = component.Get()) c->gameObject().SetActive(shown);
}

}  // namespace Vornek::Quintar::UI::UiBind
