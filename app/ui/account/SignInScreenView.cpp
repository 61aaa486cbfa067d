/*
 * Gates a login request on the two input fields and a running flag, then routes the request's
 * states back through an event the view owns. Check is the one place that decides which of the two
 * sign-in buttons shows, so a change to a field or to the flag must be followed by a call to it.
 */
#include "app/ui/account/SignInScreenView.h"

#include "app/ui/account/AccountInputRules.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void SignInScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  onSignUpOperationStateChanged = std::make_shared<Framework::Rx::ReactiveEvent<OperationState>>();
  ::Rx::AddTo(onSignUpOperationStateChanged->Subscribe([this](OperationState state) { OnStateChanged(state); }), *this);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeSubscreenTrigger); });
  OnClick(forgotPasswordButton, [this] { Fire(_ctx.showForgotPasswordScreenTrigger); });
  OnClick(signInButton, [this] { Submit(); });
  OnChanged(emailInputField, [this](const std::string&) { Check(); });
  OnChanged(passwordInputField, [this](const std::string&) { Check(); });
  BindVisibility(newPasswordVisibleSwitch, passwordInputField);
  if (auto* links = termsHyperlinks.Get())
    links->onLinkClick = [this](const std::string& id) {
      if (id == PRIVACY_LINK) Fire(_ctx.showPrivacyPolicy);
      if (id == TERMS_LINK) Fire(_ctx.showTerms);
    };
  // Sets the buttons for the fields' initial content, before the player has typed anything.
  Check();
}

// The password only has to be non-empty, while the e-mail must pass the shared rule. With both
// acceptable, the button is still locked while requestRunning is true.
void SignInScreenView::Check() {
  bool acceptable =
      !TextOf(passwordInputField).empty() && AccountInputRules::IsAcceptableEmail(TextOf(emailInputField));
  ShowEnabled(signInButton, signInButtonLocked, acceptable && !requestRunning);
}

void SignInScreenView::Submit() {
  Authentication::LoginData login{.email = TextOf(emailInputField), .password = TextOf(passwordInputField)};
  // Set before Notify, because a Failure delivered during that call clears the flag, and setting
  // it afterwards would lock the form again.
  requestRunning = true;
  Check();
  SetShown(errorMessageText, false);
  if (!_ctx.signInEvent) return;
  // Held weakly so that a pending request does not keep the event alive after OnDestroyed releases
  // it.
  std::weak_ptr<Framework::Rx::ReactiveEvent<OperationState>> states = onSignUpOperationStateChanged;
  _ctx.signInEvent->Notify(login, [states](OperationState state) {
    // Gone with the view: a late state reaches nobody.
    if (auto event = states.lock()) event->Notify(state);
  });
}

// Success leaves requestRunning set, so the form stays locked while the stack closes. States other
// than Success and Failure change nothing here.
void SignInScreenView::OnStateChanged(OperationState state) {
  if (state == OperationState::Success) {
    Fire(_ctx.closeAllSubscreensTrigger);
  } else if (state == OperationState::Failure) {
    requestRunning = false;
    Check();
    if (auto* text = errorMessageText.Get()) text->SetText(WRONG_CREDENTIALS_MESSAGE);
    SetShown(errorMessageText, true);
  }
}

void SignInScreenView::OnDestroyed() {
  if (auto* links = termsHyperlinks.Get()) links->onLinkClick = nullptr;
  if (onSignUpOperationStateChanged) onSignUpOperationStateChanged->Dispose();
  onSignUpOperationStateChanged.reset();
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
