/*
 * Builds the two screens in two steps: the private constructor makes an empty entity, then Build
 * creates each screen from its template and registers it for disposal. Both screens get the same
 * score, haptic, sound and exit objects, so they act on one shared state. Create hands the entity
 * out only when both screens exist.
 */
#include "app/games/host/ui/GameScreensEntity.h"

namespace Vornek::Quintar::Games::UI {

std::shared_ptr<GameScreensEntity> GameScreensEntity::Create(Ctx ctx) {
  if (!ctx.contentProvider) throw std::runtime_error("GameScreensEntity: the content storage is missed");
  auto entity = std::shared_ptr<GameScreensEntity>(new GameScreensEntity());
  // The reference stays valid through Build because ctx holds the shared pointer until Create
  // returns; the entity itself keeps no hold on the storage.
  const ContentStorage& content = *ctx.contentProvider;
  try {
    entity->Build(ctx, content);
  } catch (...) {
    entity->Dispose();  // a screen already open goes too
    throw;
  }
  return entity;
}

void GameScreensEntity::Build(const Ctx& ctx, const ContentStorage& content) {
  _pauseScreen = AddUnsafe(GamePauseScreenEntity::Create({
      .soundsContent = content.Sounds(),
      .viewAsset = content.UIViews().gamePauseScreenView,
      .uiRoot = ctx.uiRoot,
      .score = ctx.score,
      .freePausesLeft = ctx.freePausesLeft,
      .scorePenalty = ctx.scorePenalty,
      .callHaptic = ctx.callHaptic,
      .playSound = ctx.playSound,
      .soundsDisabled = ctx.soundsDisabled,
      .hapticsDisabled = ctx.hapticsDisabled,
      .gamePaused = ctx.gamePaused,
      .exitGame = ctx.exitGame,
  }));
  _gameOverScreen = AddUnsafe(GameOverScreenEntity::Create({
      .soundsContent = content.Sounds(),
      .viewAsset = content.UIViews().gameOverScreenView,
      .uiRoot = ctx.uiRoot,
      .entryByAds = ctx.gameScreensContext.gameSubmitButtonWithAds,
      .score = ctx.score,
      .callHaptic = ctx.callHaptic,
      .playSound = ctx.playSound,
      .gameFinishedTrigger = ctx.gameFinishedTrigger,
      .onContinueButtonPressedTrigger = ctx.onContinueButtonPressedTrigger,
      .exitGame = ctx.exitGame,
  }));
}

}  // namespace Vornek::Quintar::Games::UI
