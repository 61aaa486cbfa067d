/*
 * Shows the success or failure pane of a purchase and forwards the close click.
 */
#include "app/ui/wallet/BankScreenView.h"

#include "app/ui/theme/UiBind.h"

namespace Vornek::Quintar::UI {

void PurchaseResultView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::Show(successRoot, _ctx.purchaseSuccess);
  UiBind::Show(failedRoot, !_ctx.purchaseSuccess);
  // The handler reads _ctx when clicked, so the single binding also serves the command of a later
  // call.
  if (_bound) return;
  _bound = true;
  UiBind::OnClick(closeButton, [this] {
    if (_ctx.closeCommand) _ctx.closeCommand->Execute();
  });
}

void PurchaseResultView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
