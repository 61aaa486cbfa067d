// What the account screens' views share: the operation-event types they notify, and small
// helpers that wire a button, an input field or a visibility switch, show a button or its
// locked twin, and show exactly one message object of a dictionary.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/profile/data/OperationState.h"
#include "app/ui/menu/Switch.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::UI::AccountViewParts {

using StateCallback = std::function<void(OperationState)>;
template <class T>
using OperationEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<T, StateCallback>>;
using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;

inline void SetShown(const Engine::GameObjectHandle& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}
template <class T>
void SetShown(const Engine::ComponentHandle<T>& component, bool shown) {
  if (auto* c = component.Get()) c->gameObject().SetActive(shown);
}

// The enabled button, or its greyed twin.
inline void ShowEnabled(const Engine::ComponentHandle<Engine::UI::Button>& button,
                        const Engine::ComponentHandle<Engine::UI::Button>& locked, bool enabled) {
  SetShown(button, enabled);
  SetShown(locked, !enabled);
}

// Every entry's object shown exactly when its key is `shown`.
template <class Key>
void ShowOnly(const std::map<Key, Engine::GameObjectHandle>& objects, Key shown) {
  for (const auto& [key, object] : objects) SetShown(object, key == shown);
}

inline void OnClick(const Engine::ComponentHandle<Engine::UI::Button>& button, std::function<void()> action) {
  if (auto* b = button.Get()) b->AddOnClick(std::move(action));
}
inline void OnChanged(const Engine::ComponentHandle<Engine::UI::InputField>& field,
                      std::function<void(const std::string&)> action) {
  if (auto* f = field.Get()) f->OnValueChanged().Add(std::move(action));
}
inline std::string TextOf(const Engine::ComponentHandle<Engine::UI::InputField>& field) {
  auto* f = field.Get();
  return f ? f->GetText() : std::string();
}
// The view behind a handle while it is neither gone nor being destroyed: an operation's
// answer that comes later reaches nobody.
template <class T>
T* Alive(const Engine::ComponentHandle<T>& view) {
  auto* v = view.Get();
  return v && !v->IsDestroyed() ? v : nullptr;
}
inline void Fire(const Trigger& trigger) {
  if (trigger) trigger->Notify();
}

// While on, the field shows its text in the clear; while off, masked.
void BindVisibility(const Engine::ComponentHandle<Switch>& visibleSwitch,
                    const Engine::ComponentHandle<Engine::UI::InputField>& field);

}  // namespace Vornek::Quintar::UI::AccountViewParts
