#include "app/games/host/ui/GameOverScreenEntity.h"

namespace Vornek::Quintar::Games::UI {

std::shared_ptr<GameOverScreenEntity> GameOverScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<GameOverScreenEntity>(new GameOverScreenEntity());
  auto* root = ctx.uiRoot.Get();
  if (!root) throw std::runtime_error("GameOverScreenEntity: the UI root is missed");
  auto* view = entity->AttachComponent(ctx.viewAsset.Instantiate<GameOverScreenView>(*root));
  if (!view) throw std::runtime_error("GameOverScreenEntity: the game-over screen template gave no GameOverScreenView");
  entity->_view = view;
  view->SetCtx({ctx.soundsContent, ctx.entryByAds, ctx.score, ctx.callHaptic, ctx.playSound, ctx.gameFinishedTrigger,
                ctx.onContinueButtonPressedTrigger, std::move(ctx.exitGame)});
  return entity;
}

}  // namespace Vornek::Quintar::Games::UI
