/*
 * Sends the typed address for a password reset and reacts to the answer. RunEmailRule decides
 * whether the send button is usable from the field's text and requestRunning, so it is rerun after
 * either changes. OnSendState unlocks the form and, on success, opens the next screen.
 */
#include "app/ui/account/ForgotPasswordScreenView.h"

#include "app/ui/account/AccountInputRules.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void ForgotPasswordScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeSubscreenTrigger); });
  OnClick(sendEmailButton, [this] { Send(); });
  OnChanged(emailInputField, [this](const std::string&) { RunEmailRule(); });
  RunEmailRule();
}

void ForgotPasswordScreenView::RunEmailRule() {
  ShowEnabled(sendEmailButton, sendEmailButtonLocked,
              !requestRunning && AccountInputRules::IsAcceptableEmail(TextOf(emailInputField)));
}

// Locked before the event goes out: an answer given at once must not be undone after it.
void ForgotPasswordScreenView::Send() {
  // Kept by value: the field may be edited during the request, and the reset screen must get the
  // address that was sent.
  std::string email = TextOf(emailInputField);
  requestRunning = true;
  RunEmailRule();
  SetShown(errorMessageText, false);
  if (!_ctx.forgotPasswordEvent) return;
  Engine::ComponentHandle<ForgotPasswordScreenView> self = this;
  _ctx.forgotPasswordEvent->Notify(email, [self, email](OperationState state) {
    if (auto* view = Alive(self)) view->OnSendState(state, email);
  });
}

void ForgotPasswordScreenView::OnSendState(OperationState state, const std::string& email) {
  // InProgress and None change nothing, as Send has already locked the button.
  if (state != OperationState::Success && state != OperationState::Failure) return;
  requestRunning = false;
  RunEmailRule();
  SetShown(errorMessageText, state == OperationState::Failure);
  if (state != OperationState::Success) return;
  // Stored before the trigger fires, so the address is already there when the next screen opens.
  if (_ctx.resetPasswordEmail) _ctx.resetPasswordEmail->SetValue(email);
  Fire(_ctx.showChangePasswordScreenTrigger);
}

void ForgotPasswordScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
