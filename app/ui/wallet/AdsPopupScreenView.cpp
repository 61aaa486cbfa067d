/*
 * Turns clicks on two buttons into the commands of the context; the handlers read the context at
 * click time, so an absent command makes the click do nothing.
 */
#include "app/ui/wallet/AdsPopupScreenView.h"

#include "app/ui/theme/UiBind.h"

namespace Vornek::Quintar::UI {

void AdsPopupScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(closeButton, [this] {
    if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
  });
  UiBind::OnClick(tryAgainButton, [this] {
    if (_ctx.tryAgainScreenCommand) _ctx.tryAgainScreenCommand->Execute();
  });
}

void AdsPopupScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
