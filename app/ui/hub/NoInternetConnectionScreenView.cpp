#include "app/ui/hub/NoInternetConnectionScreenView.h"

namespace Vornek::Quintar::UI {

void NoInternetConnectionScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto* button = closeButton.Get();
  if (!button || _clickListener) return;
  _clickListener = button->AddOnClick([this] { Engine::Destroy(&gameObject()); });
}

void NoInternetConnectionScreenView::OnDestroyed() {
  auto callback = std::move(_ctx.closeCallback);
  _ctx = {};
  if (callback) callback();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
