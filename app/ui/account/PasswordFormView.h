// The part the enter-password, reset-password and change-password screens share: a first
// field (the mailed code, or the old password), the new password and its confirmation with
// visibility switches, one message object per password error, and the submit button with
// its locked twin, kept by the password rule (AccountInputRules::CheckPassword).
#pragma once

#include <map>

#include "app/ui/account/AccountInputRules.h"
#include "app/ui/account/AccountViewParts.h"
#include "app/ui/menu/Switch.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class PasswordFormView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::InputField> newPasswordInputField;
  Engine::ComponentHandle<Engine::UI::InputField> confirmPasswordInputField;
  std::map<EnterPasswordError, Engine::GameObjectHandle> enterPasswordErrors;
  Engine::ComponentHandle<Switch> newPasswordVisibleSwitch;
  Engine::ComponentHandle<Switch> confirmPasswordVisibleSwitch;
  Engine::ComponentHandle<Engine::UI::Button> changePasswordButton;
  Engine::ComponentHandle<Engine::UI::Button> changePasswordButtonLocked;

  // What the screen shows now (tests and the look read it).
  EnterPasswordError ShownError() const { return shownError; }

 protected:
  // Wires the inputs and switches to the rule (with `first` as the rule's first field), the
  // submit button to `submit`, and runs the rule once.
  void BindForm(const Engine::ComponentHandle<Engine::UI::InputField>& first, std::function<void()> submit);
  void RunPasswordRule();
  // While the submitted request runs the button stays locked, whatever is typed.
  void SetRequestRunning(bool running);
  void ShowError(EnterPasswordError error);
  void SetEnabled(bool enabled) {
    AccountViewParts::ShowEnabled(changePasswordButton, changePasswordButtonLocked, enabled);
  }

 private:
  Engine::ComponentHandle<Engine::UI::InputField> firstField;
  EnterPasswordError shownError = EnterPasswordError::None;
  bool requestRunning = false;
};

}  // namespace Vornek::Quintar::UI
