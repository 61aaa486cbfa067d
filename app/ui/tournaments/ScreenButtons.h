// Binds a screen's button to a command for the button's life: a click executes it with the
// given parameter, and the button can be pressed only while the command can execute.
//   ScreenButtons::Bind(view.closeButton, closeCommand);
//   ScreenButtons::Bind(row.playButton, playWithOption, option);
#pragma once

#include <memory>
#include <utility>

#include "engine/ui/Button.h"
#include "rx/AddTo.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI::ScreenButtons {

template <class T, class Command>
void Bind(const Engine::ComponentHandle<Engine::UI::Button>& handle, const std::shared_ptr<Command>& command,
          T parameter) {
  auto* button = handle.Get();
  if (!button || !command) return;
  // The command may go first (its owner disposed): the button then does nothing.
  std::weak_ptr<Command> weak = command;
  button->AddOnClick([weak, parameter = std::move(parameter)] {
    if (auto c = weak.lock()) c->Execute(parameter);
  });
  ::Rx::AddTo(command->CanExecute().Subscribe([button](const bool& can) { button->SetInteractable(can); }), *button);
}

template <class Command>
void Bind(const Engine::ComponentHandle<Engine::UI::Button>& handle, const std::shared_ptr<Command>& command) {
  Bind(handle, command, ::Rx::Unit{});
}

}  // namespace Vornek::Quintar::UI::ScreenButtons
