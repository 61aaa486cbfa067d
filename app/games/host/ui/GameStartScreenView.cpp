#include "app/games/host/ui/GameStartScreenView.h"

namespace Vornek::Quintar::Games {

void GameStartScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto* button = startButton.Get();
  if (!button) return;
  if (_clickListener) button->RemoveOnClick(_clickListener);
  // The button's listeners go with the button, which this view's object holds.
  _clickListener = button->AddOnClick([this] { Press(); });
}

void GameStartScreenView::Press() {
  if (_ctx.callHaptic) _ctx.callHaptic->Notify(Haptics::HapticTypes::LIGHT_IMPACT);
  if (_ctx.startClicked) _ctx.startClicked();
  gameObject().SetActive(false);
}

}  // namespace Vornek::Quintar::Games
