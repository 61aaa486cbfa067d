/*
 * Backs a password form with one rule: an edit of any of the three fields reruns RunPasswordRule,
 * which picks the error to show and locks or unlocks the submit button. BindForm comes first, as
 * it gives the rule its first field.
 */
#include "app/ui/account/PasswordFormView.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void PasswordFormView::BindForm(const Engine::ComponentHandle<Engine::UI::InputField>& first,
                                std::function<void()> submit) {
  // Stored before the loop below, which attaches to this member.
  firstField = first;
  OnClick(changePasswordButton, std::move(submit));
  for (const auto* field : {&firstField, &newPasswordInputField, &confirmPasswordInputField})
    OnChanged(*field, [this](const std::string&) { RunPasswordRule(); });
  BindVisibility(newPasswordVisibleSwitch, newPasswordInputField);
  BindVisibility(confirmPasswordVisibleSwitch, confirmPasswordInputField);
  RunPasswordRule();
}

void PasswordFormView::RunPasswordRule() {
  auto check = AccountInputRules::CheckPassword(TextOf(firstField), TextOf(newPasswordInputField),
                                                TextOf(confirmPasswordInputField));
  ShowError(check.error);
  // A valid form stays locked during a request, though typing still updates the error shown.
  SetEnabled(check.acceptable && !requestRunning);
}

void PasswordFormView::SetRequestRunning(bool running) {
  requestRunning = running;
  SetEnabled(!running);
}

void PasswordFormView::ShowError(EnterPasswordError error) {
  shownError = error;
  ShowOnly(enterPasswordErrors, error);
}

}  // namespace Vornek::Quintar::UI
