/*
 * Passes the two button clicks on to the commands of the context; the handlers look in `_ctx` at
 * click time, so an unset command makes a click do nothing.
 */
#include "app/ui/wallet/NoMoneyScreenView.h"

#include "app/ui/theme/UiBind.h"

namespace Vornek::Quintar::UI {

void NoMoneyScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(showBankButton, [this] {
    if (_ctx.showBankCommand) _ctx.showBankCommand->Execute();
  });
  UiBind::OnClick(closeButton, [this] {
    if (_ctx.closeCommand) _ctx.closeCommand->Execute();
  });
}

void NoMoneyScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
