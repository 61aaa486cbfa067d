/*
 * Opens the pause screen with a context built from the entity's and throws when no view results,
 * so callers of Create need no check of their own.
 */
#include "app/games/host/ui/GamePauseScreenEntity.h"

namespace Vornek::Quintar::Games::UI {

std::shared_ptr<GamePauseScreenEntity> GamePauseScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<GamePauseScreenEntity>(new GamePauseScreenEntity());
  // soundsDisabled, hapticsDisabled and gamePaused share one type and are matched by position, so
  // swapping them would still compile.
  entity->_view = entity->OpenScreen<GamePauseScreenView>(
      ctx.viewAsset, ctx.uiRoot,
      GamePauseScreenView::Ctx{ctx.soundsContent, ctx.score, ctx.freePausesLeft, ctx.scorePenalty, ctx.callHaptic,
                               ctx.playSound, ctx.soundsDisabled, ctx.hapticsDisabled, ctx.gamePaused, ctx.exitGame});
  // A game without its pause screen could not be paused or left.
  if (!entity->_view) throw std::runtime_error("GamePauseScreenEntity: the pause screen cannot be opened");
  return entity;
}

}  // namespace Vornek::Quintar::Games::UI
