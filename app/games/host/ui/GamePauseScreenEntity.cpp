#include "app/games/host/ui/GamePauseScreenEntity.h"

namespace Vornek::Quintar::Games::UI {

std::shared_ptr<GamePauseScreenEntity> GamePauseScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<GamePauseScreenEntity>(new GamePauseScreenEntity());
  auto* root = ctx.uiRoot.Get();
  if (!root) throw std::runtime_error("GamePauseScreenEntity: the UI root is missed");
  auto* view = entity->AttachComponent(ctx.viewAsset.Instantiate<GamePauseScreenView>(*root));
  if (!view) throw std::runtime_error("GamePauseScreenEntity: the pause screen template gave no GamePauseScreenView");
  entity->_view = view;
  view->SetCtx({ctx.soundsContent, ctx.score, ctx.freePausesLeft, ctx.scorePenalty, ctx.callHaptic, ctx.playSound,
                ctx.soundsDisabled, ctx.hapticsDisabled, ctx.gamePaused, std::move(ctx.exitGame)});
  return entity;
}

}  // namespace Vornek::Quintar::Games::UI
