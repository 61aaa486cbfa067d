/*
 * Opens the screen with a context built from the entity's, or throws, so a returned entity has had
 * its screen opened.
 */
#include "app/games/host/ui/GameOverScreenEntity.h"

namespace Vornek::Quintar::Games::UI {

std::shared_ptr<GameOverScreenEntity> GameOverScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<GameOverScreenEntity>(new GameOverScreenEntity());
  // The members are matched by position with GameOverScreenView::Ctx;
  // onContinueButtonPressedTrigger becomes the view's onButtonPressedTrigger.
  entity->_view = entity->OpenScreen<GameOverScreenView>(
      ctx.viewAsset, ctx.uiRoot,
      GameOverScreenView::Ctx{ctx.soundsContent, ctx.entryByAds, ctx.score, ctx.callHaptic, ctx.playSound,
                              ctx.gameFinishedTrigger, ctx.onContinueButtonPressedTrigger, ctx.exitGame});
  // A game without its game-over screen could not be left.
  if (!entity->_view) throw std::runtime_error("GameOverScreenEntity: the game-over screen cannot be opened");
  return entity;
}

}  // namespace Vornek::Quintar::Games::UI
