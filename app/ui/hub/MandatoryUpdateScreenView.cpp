/*
 * Turns a click on the update button into an execution of the command received in SetCtx.
 */
#include "app/ui/hub/MandatoryUpdateScreenView.h"

namespace Vornek::Quintar::UI {

void MandatoryUpdateScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = updateButton.Get())
    button->AddOnClick([this] {
      // The context is read at click time, so a click after OnDestroyed has cleared it does
      // nothing.
      if (_ctx.openUpdateLink) _ctx.openUpdateLink->Execute();
    });
}

void MandatoryUpdateScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
