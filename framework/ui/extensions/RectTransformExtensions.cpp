/*
 * Creates a named child object and copies the parent rectangle's layout values onto it.
 */
#include "framework/ui/extensions/RectTransformExtensions.h"

#include <utility>

#include "engine/GameObject.h"

namespace Vornek::Framework::Extensions::RectTransformExtensions {

Engine::UI::RectTransform& CreateSubRoot(Engine::UI::RectTransform& parent, std::string name) {
  auto object = Engine::GameObject::Create(std::move(name), &parent.gameObject());
  auto& rect = Engine::UI::RectTransform::Of(*object.Get());
  rect.SetAnchors(parent.AnchorMin(), parent.AnchorMax());
  rect.SetAnchoredPosition(parent.AnchoredPosition());
  rect.SetSizeDelta(parent.SizeDelta());
  // Set to one, not copied: a child's scale multiplies with its parent's, so copying 2 would draw
  // the content at 4.
  rect.SetLocalScale(Engine::Vector3::One());
  return rect;
}

}  // namespace Vornek::Framework::Extensions::RectTransformExtensions
