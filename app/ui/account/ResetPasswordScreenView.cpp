/*
 * Collects code, address and new password into one request and follows its states until the form
 * unlocks or the stack closes. Closing the stack can destroy this view and clear its context, so
 * whatever is fired afterwards is copied out first.
 */
#include "app/ui/account/ResetPasswordScreenView.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void ResetPasswordScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeSubscreenTrigger); });
  OnClick(changeEmailButton, [this] {
    // Copied before the close, since OnDestroyed empties _ctx and the second Fire would find no
    // trigger there.
    auto showForgot = _ctx.showForgotPasswordScreenTrigger;
    Fire(_ctx.closeAllSubscreensTrigger);
    Fire(showForgot);
  });
  BindForm(codeInputField, [this] { Submit(); });
}

void ResetPasswordScreenView::Submit() {
  auto code = ReadCode();
  if (!code || !_ctx.sendEmailCodeEvent) return;
  // Locked at once: the operation need not report InProgress, and a second tap must not
  // send the code again.
  SetRequestRunning(true);
  ResetPasswordData data{.email = _ctx.resetPasswordEmail ? _ctx.resetPasswordEmail->Value() : std::string(),
                         .code = *code,
                         .password = TextOf(newPasswordInputField)};
  // The answer may arrive after the view is gone, so the callback holds a handle and checks it
  // instead of capturing this.
  Engine::ComponentHandle<ResetPasswordScreenView> self = this;
  _ctx.sendEmailCodeEvent->Notify(data, [self](OperationState state) {
    auto* view = Alive(self);
    if (!view) return;
    auto closeAll = view->_ctx.closeAllSubscreensTrigger;
    auto showSignIn = view->_ctx.showSignInScreenTrigger;
    view->OnSubmitState(state, [closeAll, showSignIn] {
      Fire(closeAll);
      Fire(showSignIn);
    });
  });
}

void ResetPasswordScreenView::OnDestroyed() {
  _ctx = {};
  CodePasswordFormView::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
