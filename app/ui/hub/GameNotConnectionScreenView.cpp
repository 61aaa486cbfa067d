/*
 * Ties the try-again button to the stored context, and clears the context on destruction to
 * release what its callbacks captured.
 */
#include "app/ui/hub/GameNotConnectionScreenView.h"

namespace Vornek::Quintar::UI {

void GameNotConnectionScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  BindButton(tryAgainButton.Get(), _ctx.tryAgainCallback);
}

void GameNotConnectionScreenView::OnDestroyed() {
  _ctx = {};
  SingleButtonScreenView::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
