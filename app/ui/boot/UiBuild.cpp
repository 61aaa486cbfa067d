/*
 * Creates a named object under the parent and sets its anchors and size delta to either stretch or
 * centre it.
 */
#include "app/ui/boot/UiBuild.h"

namespace Vornek::Quintar::UI::UiBuild {

Engine::GameObject& FullScreen(std::string name, Engine::GameObject* parent) {
  auto* object = Engine::GameObject::Create(std::move(name), parent).Get();
  auto& rect = Engine::UI::RectTransform::Of(*object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return *object;
}

Engine::GameObject& Sized(std::string name, Engine::GameObject& parent, float width, float height) {
  auto* object = Engine::GameObject::Create(std::move(name), &parent).Get();
  auto& rect = Engine::UI::RectTransform::Of(*object);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With both anchors at one point the size delta is the size itself, not a margin added to the
  // parent's.
  rect.SetSizeDelta({width, height});
  return *object;
}

}  // namespace Vornek::Quintar::UI::UiBuild
