/*
 * Passes clicks on the container's support link to the ctx callback, and drops handler and ctx
 * when the view is destroyed.
 */
#include "app/ui/location/LocationCheckScreensView.h"

namespace Vornek::Quintar::UI {

void LocationCheckScreensView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto* links = hyperlinks.Get();
  if (!links) return;
  // A handler that is already set is kept and runs first, for every link id.
  links->onLinkClick = [previous = std::move(links->onLinkClick), this](const std::string& id) {
    if (previous) previous(id);
    if (id == SUPPORT_LINK_ID && _ctx.openSupportMail) _ctx.openSupportMail();
  };
}

// The handler binds `this`: it goes with the view.
void LocationCheckScreensView::OnDestroyed() {
  if (auto* links = hyperlinks.Get()) links->onLinkClick = nullptr;
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
