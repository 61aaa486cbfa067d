/*
 * Builds simple UI objects for screen tests and drives them by name. Click and Type both look
 * their target up through FindActive, then act through the control found, and report false when
 * the target is missing or refuses the input.
 */
#include "ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace {

// Searches each child and its whole subtree before the next sibling, so a nested match under the
// first child wins over a direct second child of the same name. An inactive child is skipped with
// all below it, and the parent itself is never compared.
Engine::GameObject* FindBelow(const Engine::GameObject& parent, std::string_view name) {
  for (auto* child : parent.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->Name() == name) return child;
    if (auto* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

Engine::GameObject& FullScreen(std::string name, Engine::GameObject* parent) {
  auto* object = Engine::GameObject::Create(std::move(name), parent).Get();
  auto& rect = Engine::UI::RectTransform::Of(*object);
  // Anchors at opposite corners with a zero size delta make the rect exactly as large as its
  // parent's.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return *object;
}

Engine::GameObject& Sized(std::string name, Engine::GameObject& parent, float width, float height) {
  auto* object = Engine::GameObject::Create(std::move(name), &parent).Get();
  Engine::UI::RectTransform::Of(*object).SetSizeDelta({width, height});
  return *object;
}

}  // namespace

// Built without the app's helpers: this file links the engine only.
Engine::GameObject& ScreenFixture::UiRoot() {
  // The handle, not a raw pointer, is kept between calls; a root is built whenever it yields no
  // object, as on the first call.
  if (auto* root = uiRoot_.Get()) return *root;
  auto& root = FullScreen("UiRoot", nullptr);
  root.AddComponent<Engine::UI::Canvas>();
  uiRoot_ = root.Handle();
  return root;
}

Engine::GameObject& ScreenFixture::AddPanel(Engine::GameObject& parent, std::string name) {
  auto& panel = FullScreen(std::move(name), &parent);
  panel.AddComponent<Engine::UI::Image>();
  return panel;
}

Engine::UI::Button* ScreenFixture::AddButton(Engine::GameObject& parent, std::string name) {
  auto& object = Sized(std::move(name), parent, 600, 140);
  object.AddComponent<Engine::UI::Image>();
  return object.AddComponent<Engine::UI::Button>();
}

Engine::UI::InputField* ScreenFixture::AddInputField(Engine::GameObject& parent, std::string name) {
  return Sized(std::move(name), parent, 600, 120).AddComponent<Engine::UI::InputField>();
}

Engine::GameObject* ScreenFixture::FindActive(std::string_view name, const Engine::GameObject* within) {
  // Without a starting object the search is the engine's own lookup, not the depth-first walk
  // below.
  if (!within) return Engine::GameObject::Find(name);
  return FindBelow(*within, name);
}

bool ScreenFixture::Click(std::string_view name, const Engine::GameObject* within) {
  auto* object = FindActive(name, within);
  if (!object) return false;
  // The order matters: a button or toggle answers for itself whether the click got through, and
  // only an object with neither goes on to the checks below.
  if (auto* button = object->GetComponent<Engine::UI::Button>()) return button->Click();
  if (auto* toggle = object->GetComponent<Engine::UI::Toggle>()) return toggle->Click();
  // A click handler that is no control (a switch), where the pointer reaches it; other
  // controls (an input field) are not clicked.
  if (object->GetComponent<Engine::UI::Selectable>()) return false;
  auto* handler = object->GetComponent<Engine::UI::IPointerClickHandler>();
  // The handler is called directly, so whether a pointer could reach the object has to be asked
  // here first.
  if (!handler || !Engine::UI::EventSystem::ReceivesPointer(*object)) return false;
  handler->OnPointerClick({});
  return true;
}

bool ScreenFixture::Type(std::string_view name, std::string_view text, const Engine::GameObject* within) {
  auto* object = FindActive(name, within);
  auto* field = object ? object->GetComponent<Engine::UI::InputField>() : nullptr;
  // A field that refuses focus is left alone: nothing is typed and no edit is ended.
  if (!field || !field->Focus()) return false;
  // The result is held back so that the edit ends even when the text was refused.
  bool typed = field->Type(text);
  field->EndEdit();
  return typed;
}
