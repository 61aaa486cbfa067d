/*
 * Runs the change-password form: SetCtx wires the close button, the old password's switch and the
 * form, Submit locks the form and sends out both passwords, and OnSubmitState closes the screen on
 * success or unlocks it with an error on failure.
 */
#include "app/ui/account/ChangePasswordScreenView.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void ChangePasswordScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeScreenTrigger); });
  BindVisibility(oldPasswordVisibleSwitch, oldPasswordInputField);
  BindForm(oldPasswordInputField, [this] { Submit(); });
}

void ChangePasswordScreenView::Submit() {
  SetRequestRunning(true);
  ShowError(EnterPasswordError::None);
  if (!_ctx.changePasswordEvent) return;
  // The answer may come after the screen is gone, so the callback holds a handle instead of
  // `this`.
  Engine::ComponentHandle<ChangePasswordScreenView> self = this;
  _ctx.changePasswordEvent->Notify(
      {.oldPassword = TextOf(oldPasswordInputField), .newPassword = TextOf(newPasswordInputField)},
      [self](OperationState state) {
        if (auto* view = Alive(self)) view->OnSubmitState(state);
      });
}

void ChangePasswordScreenView::OnSubmitState(OperationState state) {
  // Other states change nothing here, so the form stays locked while the request runs.
  if (state == OperationState::Success) {
    Fire(_ctx.closeScreenTrigger);
  } else if (state == OperationState::Failure) {
    SetRequestRunning(false);
    ShowError(EnterPasswordError::ChangeError);
  }
}

void ChangePasswordScreenView::OnDestroyed() {
  _ctx = {};
  PasswordFormView::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
