#include "app/ui/hub/GameNotConnectionScreenView.h"

namespace Vornek::Quintar::UI {

void GameNotConnectionScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto* button = tryAgainButton.Get();
  if (!button || _clickListener) return;
  _clickListener = button->AddOnClick([this] {
    // Once: the view only goes at the end of the frame.
    auto retry = std::move(_ctx.tryAgainCallback);
    _ctx.tryAgainCallback = nullptr;
    if (retry) retry();
    Engine::Destroy(&gameObject());
  });
}

void GameNotConnectionScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
