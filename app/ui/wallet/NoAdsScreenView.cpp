/*
 * Forwards the close click to the context's command, and drops the context when the component is
 * destroyed.
 */
#include "app/ui/wallet/NoAdsScreenView.h"

#include "app/ui/theme/UiBind.h"

namespace Vornek::Quintar::UI {

void NoAdsScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(closeButton, [this] {
    if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
  });
}

void NoAdsScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
