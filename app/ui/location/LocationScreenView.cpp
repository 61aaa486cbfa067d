/*
 * Applies the ctx to a message screen's buttons: visibility, the close command and, in the
 * variant, the system settings.
 */
#include "app/ui/location/LocationScreenView.h"

#include "app/ui/theme/UiBind.h"
#include "framework/ui/utilities/SystemUtilities.h"

namespace Vornek::Quintar::UI {

void LocationScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::Show(buttonsContainer, _ctx.buttonsEnabled);
  UiBind::OnClick(closeButton, [this] {
    // The ctx is read at click time, so once OnDestroyed has cleared it a late click does nothing.
    if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
  });
}

void LocationScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

void LocationNotAllowWithSettingsScreenView::SetCtx(Ctx ctx) {
  // The base call sets up the shared close button and visibility.
  LocationScreenView::SetCtx(std::move(ctx));
  UiBind::OnClick(openSettingsButton, [] { Framework::Utilities::SystemUtilities::OpenApplicationSettings(); });
}

}  // namespace Vornek::Quintar::UI
