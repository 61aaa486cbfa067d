// The game host: plays one game per request and hands back its result. Create() starts
// loading the request's scene additively at once; the scene's GameEntryPoint is then
// wired with the in-game screens, the game timer, the pause and score rules, and given
// its GameEntryPoint::Ctx. The player's exit (pause or game-over screen) completes the
// request with the score and the statistics and disposes the host; disposing unloads the
// scene and cancels a request that has no result yet.
//
//   auto host = GameEntity::Create({contentStorage, uiRoot, request, showLoadingScreen, hideLoadingScreen, ...});
//   ...  GameResultData result = co_await requester->KeepOperation(request->GetTask());
//
// A scene that fails to load, has no entry point, or whose wiring throws (a tuning the
// game cannot read, a missing HUD) ends the request at once with (0, no statistics) and
// hides the loading screen; the host then waits for its owner to dispose it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/games/host/GameEntryPoint.h"
#include "app/games/host/GameExecutionContext.h"
#include "app/profile/settings/ContentStorage.h"
#include "engine/AsyncOperation.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::Games {

class GameEntity : public Framework::BaseDisposable {
 public:
  using TimeLeft = GameEntryPoint::TimeLeft;
  template <class... T>
  using Event = Framework::Rx::ReactiveEvent<T...>;
  using Trigger = Framework::Rx::ReactiveTrigger;
  template <class T>
  using Property = ::Rx::ReactiveProperty<T>;

  struct Ctx {
    std::shared_ptr<const ContentStorage> contentStorage;  // sounds and the pause / game-over templates
    Engine::GameObjectHandle uiRoot;                       // where the pause and game-over screens open
    std::shared_ptr<GameExecutionContext> gameExecutionContext;
    std::shared_ptr<Trigger> levelLoadingStarted;   // the owner shows its loading screen
    std::shared_ptr<Trigger> levelLoadingFinished;  // ... and hides it
    std::shared_ptr<Event<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Event<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<Event<Sounds::StopSoundData>> stopSound;
    std::shared_ptr<Trigger> stopAllSounds;
    std::shared_ptr<Property<bool>> soundsDisabled;
    std::shared_ptr<Property<bool>> hapticsDisabled;
    std::shared_ptr<Property<Data::TutorialStep>> tutorialStep;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* CANNOT_LOAD_MESSAGE = "Cannot load game. Exception: {0}";
  static constexpr const char* NO_ENTRY_POINT_MESSAGE = "Can't found level entry point on loaded game scene.";
  static constexpr const char* CANNOT_START_MESSAGE = "Cannot start game. Exception: {0}";
  static constexpr const char* TUTORIAL_END_SCORE_STEP = "core_blocks_end_score";

  // Throws ArgumentNullException without a request.
  static std::shared_ptr<GameEntity> Create(Ctx ctx);

  // Ends the game and completes the request (the pause screen calls it with true, the
  // game-over screen with false), then disposes the host. Nothing once disposed.
  void ExitGame(bool isForceExit);

 protected:
  void OnDispose() override;

 private:
  class WiredParts;

  explicit GameEntity(Ctx ctx);
  void CreateMembers();
  // Goes on after a disposal: the end of the load still hides the loading screen.
  static Framework::Async::Task<> LoadLevelAsync(Framework::Async::OutliveOwner, std::shared_ptr<GameEntity> self);
  static Framework::Async::Task<> UnloadLevelAsync(Ctx ctx, std::shared_ptr<Engine::AsyncOperation> load,
                                                   Engine::UI::ScreenOrientation mainOrientation);
  void EndWithoutGame();

  // Wiring, in this order; any of them may throw.
  void Wire(GameEntryPoint& entryPoint);
  void TryInitializeStartScreenEntity(Games::GameStartScreenView* view);
  void CreateGameInfoScreenEntity(UI::GameInfoScreenView* view);
  void TryInitializePauseTimerScreen(Games::GamePauseTimerScreenView* view);
  void TryInitializeGameOverTimer(Games::GameOverTimerView* view);
  GameEntryPoint::Ctx EntryPointCtx() const;
  void SubscribeHostReactions();
  void CreateGamePm();
  void CreateScoringPm();
  void CreateGameScreensEntity();

  Ctx _ctx;
  std::shared_ptr<Trigger> _gameStartedExternalTrigger;
  std::shared_ptr<Event<GameOverExternalReason>> _gameOverExternalEvent;
  std::shared_ptr<Trigger> _startGameTrigger;
  std::shared_ptr<Trigger> _finishGameTrigger;
  std::shared_ptr<Event<float>> _overrideGameDurationEvent;
  std::shared_ptr<Property<TimeLeft>> _gameOverTimeLeft;
  std::shared_ptr<Event<float>> _timerAddTime;
  std::shared_ptr<Trigger> _stopTimer;
  std::shared_ptr<Property<uint32_t>> _gameScore;
  std::shared_ptr<Event<uint32_t>> _addScoreEvent;
  std::shared_ptr<Property<bool>> _gamePaused;
  std::shared_ptr<Trigger> _onExitGame;
  std::shared_ptr<Property<uint16_t>> _freePauseLeft;
  std::shared_ptr<Property<uint32_t>> _scorePenalty;
  std::shared_ptr<Property<bool>> _hasGameTimerScreen;
  std::shared_ptr<Event<std::function<void()>>> _showGameTimerScreen;
  std::shared_ptr<Property<GameStats>> _gameStats;
  std::shared_ptr<Property<bool>> _isForceExit;
  std::shared_ptr<Trigger> _onContinueButtonPressedTrigger;
  // What the wiring builds (screens, Pms, the host's own reactions): disposed first, and
  // at once when the wiring fails, so no half-wired game keeps running.
  std::shared_ptr<WiredParts> _wired;
  Engine::UI::ScreenOrientation _mainOrientation;
  std::shared_ptr<Engine::AsyncOperation> _sceneLoadOperation;
};

}  // namespace Vornek::Quintar::Games
