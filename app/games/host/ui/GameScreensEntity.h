// The host's own screens over a game, from the content storage's templates, in this
// order: the pause screen, then the game-over screen (its submit container chosen by the
// request's screens context). Both are destroyed with this entity.
#pragma once

#include <functional>
#include <memory>

#include "app/games/host/GameScreensContext.h"
#include "app/games/host/ui/GameOverScreenEntity.h"
#include "app/games/host/ui/GamePauseScreenEntity.h"
#include "app/profile/settings/ContentStorage.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Games::UI {

class GameScreensEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<const ContentStorage> contentProvider;
    Engine::GameObjectHandle uiRoot;
    GameScreensContext gameScreensContext;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> gamePaused;
    std::function<void(bool)> exitGame;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameFinishedTrigger;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint16_t>> freePausesLeft;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> scorePenalty;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onContinueButtonPressedTrigger;
  };

  // Throws when the content storage or a template is missing.
  static std::shared_ptr<GameScreensEntity> Create(Ctx ctx);

  GamePauseScreenEntity* PauseScreen() const { return _pauseScreen.get(); }
  GameOverScreenEntity* GameOverScreen() const { return _gameOverScreen.get(); }

 private:
  GameScreensEntity() = default;
  void Build(const Ctx& ctx, const ContentStorage& content);

  std::shared_ptr<GamePauseScreenEntity> _pauseScreen;
  std::shared_ptr<GameOverScreenEntity> _gameOverScreen;
};

}  // namespace Vornek::Quintar::Games::UI
