#include "app/ui/hub/NoInternetConnectionScreenView.h"

namespace Vornek::Quintar::UI {

void NoInternetConnectionScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  // The click only destroys the screen; the destruction runs the callback.
  BindButton(closeButton.Get(), nullptr);
}

void NoInternetConnectionScreenView::OnDestroyed() {
  auto callback = std::move(_ctx.closeCallback);
  _ctx = {};
  if (callback) callback();
  SingleButtonScreenView::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
