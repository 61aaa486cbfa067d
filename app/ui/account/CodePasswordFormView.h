// The enter-password and reset-password screens' common form: the mailed code as the first
// field, and a change-e-mail button that goes back to where the address was typed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/ui/account/PasswordFormView.h"

namespace Vornek::Quintar::UI {

class CodePasswordFormView : public PasswordFormView {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::InputField> codeInputField;
  Engine::ComponentHandle<Engine::UI::Button> changeEmailButton;

 protected:
  // The code as typed; nullopt (and the ChangeError shown) when it is no unsigned 32-bit
  // decimal number, so nothing is sent.
  std::optional<uint32_t> ReadCode();
  // The answer to a submit: locked while running and after success (`onSuccess` then runs),
  // unlocked with ChangeError after a failure.
  void OnSubmitState(OperationState state, const std::function<void()>& onSuccess);
};

}  // namespace Vornek::Quintar::UI
