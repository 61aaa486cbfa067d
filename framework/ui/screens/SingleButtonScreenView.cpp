/*
 * Ties one button to one action and to the end of the screen. BindButton swaps the listener and
 * action, OnClick uses the action up, and OnDestroyed detaches from the button.
 */
#include "framework/ui/screens/SingleButtonScreenView.h"

#include "engine/GameObject.h"

namespace Vornek::Framework {

void SingleButtonScreenView::BindButton(Engine::UI::Button* button, std::function<void()> action) {
  // A listener id of 0 stands for no listener.
  if (auto* old = _button.Get(); old && _clickListener) old->RemoveOnClick(_clickListener);
  _clickListener = 0;
  _button = button;
  _action = std::move(action);
  // The listener is removed in OnDestroyed, before this view goes.
  if (button) _clickListener = button->AddOnClick([this] { OnClick(); });
}

void SingleButtonScreenView::OnClick() {
  auto action = std::move(_action);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly before the
  // action runs.
  _action = nullptr;
  if (action) action();
  Engine::Destroy(&gameObject());
}

void SingleButtonScreenView::OnDestroyed() {
  // The listener holds a bare this, which a button outliving the view would still call.
  if (auto* button = _button.Get(); button && _clickListener) button->RemoveOnClick(_clickListener);
  _clickListener = 0;
  _action = nullptr;
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Framework
