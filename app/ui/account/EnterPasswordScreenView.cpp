#include "app/ui/account/EnterPasswordScreenView.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void EnterPasswordScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeSubscreenTrigger); });
  OnClick(changeEmailButton, [this] {
    // Closing the stack destroys this view: what follows is held here.
    auto showSignUp = _ctx.showSignUpScreenTrigger;
    Fire(_ctx.closeAllSubscreensTrigger);
    Fire(showSignUp);
  });
  BindForm(codeInputField, [this] { Submit(); });
}

void EnterPasswordScreenView::Submit() {
  auto code = ReadCode();
  if (!code || !_ctx.sendEmailCodeEvent) return;
  // Locked at once: the operation need not report InProgress, and a second tap must not
  // send the code again.
  SetRequestRunning(true);
  Engine::ComponentHandle<EnterPasswordScreenView> self = this;
  _ctx.sendEmailCodeEvent->Notify({.code = *code, .password = TextOf(newPasswordInputField)},
                                  [self](OperationState state) {
                                    auto* view = Alive(self);
                                    if (!view) return;
                                    auto closeAll = view->_ctx.closeAllSubscreensTrigger;
                                    view->OnSubmitState(state, [closeAll] { Fire(closeAll); });
                                  });
}

void EnterPasswordScreenView::OnDestroyed() {
  _ctx = {};
  CodePasswordFormView::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
