/*
 * Sends one e-mail address and turns the answer into either the next screen or an error with the
 * form unlocked. The button state is derived in RunEmailRule from the field and requestRunning, so
 * it is run again whenever either changes.
 */
#include "app/ui/account/SignUpScreenView.h"

#include "app/ui/account/AccountInputRules.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void SignUpScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeSubscreenTrigger); });
  OnClick(sendEmailButton, [this] { Send(); });
  OnChanged(emailInputField, [this](const std::string&) { RunEmailRule(); });
  if (auto* links = signInTextHyperLinks.Get())
    links->onLinkClick = [this](const std::string& id) {
      if (id == SIGN_IN_LINK) Fire(_ctx.showSignInScreenTrigger);
    };
  // Gives the button its right state before the first edit of the field.
  RunEmailRule();
}

void SignUpScreenView::RunEmailRule() {
  ShowEnabled(sendEmailButton, sendEmailButtonLocked,
              !requestRunning && AccountInputRules::IsAcceptableEmail(TextOf(emailInputField)));
}

// Locked before the event goes out: an answer given at once must not be undone after it.
void SignUpScreenView::Send() {
  requestRunning = true;
  RunEmailRule();
  SetShown(errorMessageText, false);
  if (!_ctx.sendEmailEvent) return;
  // A handle rather than this, since the answer can come after the view is destroyed; Alive then
  // gives null and the state is dropped.
  Engine::ComponentHandle<SignUpScreenView> self = this;
  _ctx.sendEmailEvent->Notify(TextOf(emailInputField), [self](OperationState state) {
    if (auto* view = Alive(self)) view->OnSendState(state);
  });
}

// Only Failure clears requestRunning. After Success, editing the address runs the rule again but
// cannot unlock the button.
void SignUpScreenView::OnSendState(OperationState state) {
  if (state == OperationState::Success) {
    Fire(_ctx.showEnterPasswordScreenTrigger);
  } else if (state == OperationState::Failure) {
    requestRunning = false;
    RunEmailRule();
    if (auto* text = errorMessageText.Get()) text->SetText(EMAIL_TAKEN_MESSAGE);
    SetShown(errorMessageText, true);
  }
}

void SignUpScreenView::OnDestroyed() {
  if (auto* links = signInTextHyperLinks.Get()) links->onLinkClick = nullptr;
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
