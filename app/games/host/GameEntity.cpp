/*
 * Hosts one game level from scene load to unload. Create builds the shared triggers, events and
 * properties and starts the load; Wire then connects the scene's entry point with the start, info,
 * timer, pause and scoring parts, which communicate through those shared objects. ExitGame
 * publishes the result and disposes the host, and disposal launches a separate coroutine that
 * waits for a running load, restores the screen orientation and unloads the scene. A failed load
 * or wiring ends in a result with score 0, so whoever awaits the execution context is not left
 * waiting.
 */
#include "app/games/host/GameEntity.h"

#include "app/games/host/GameOverTimerPm.h"
#include "app/games/host/GamePm.h"
#include "app/games/host/ScoringPm.h"
#include "app/games/host/ui/GameInfoScreenEntity.h"
#include "app/games/host/ui/GameScreensEntity.h"
#include "app/games/host/ui/GameStartScreenEntity.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "framework/core/EngineAsyncOperationExtensions.h"
#include "framework/text/Formatter.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Games {
namespace {

using Framework::Async::EngineAsyncOperationExtensions::GetAwaiter;

// The context's triggers are optional, so a null one is skipped.
void Raise(const std::shared_ptr<Framework::Rx::ReactiveTrigger>& trigger) {
  if (trigger) trigger->Notify();
}

std::string Message(const char* format, const std::string& text) {
  return Framework::Text::Formatter::Format(format, text);
}

// The failure of the load or of the activation of the loaded scene, as text; empty when
// the scene is loaded and active.
std::string ActivateLoadedScene(const Engine::AsyncOperation& load, const std::string& sceneName) {
  if (!load.Error().empty()) return Debug::ExceptionText(std::runtime_error(load.Error()));
  const Engine::Scene scene = Engine::SceneManager::GetSceneByName(sceneName);
  if (!Engine::SceneManager::SetActiveScene(scene))
    return Debug::ExceptionText(std::invalid_argument("the scene \"" + sceneName + "\" cannot be made active"));
  return {};
}

// Takes the first entry point that is not already destroyed; with several present, the order of
// the root objects decides.
GameEntryPoint* FindActiveEntryPoint() {
  for (Engine::GameObject* root : Engine::SceneManager::AllRootGameObjects())
    if (auto* entryPoint = root->GetComponentInChildren<GameEntryPoint>(); entryPoint && !entryPoint->IsDestroyed())
      return entryPoint;
  return nullptr;
}

}  // namespace

// Groups what Wire creates apart from the host's own triggers, so a wiring that fails halfway can
// be undone by disposing this group alone.
class GameEntity::WiredParts final : public Framework::BaseDisposable {
 public:
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> part) {
    return AddUnsafe(std::move(part));
  }
};

// The orientation is recorded here, before Wire can change it, so that the unload can bring it
// back.
GameEntity::GameEntity(Ctx ctx) : _ctx(std::move(ctx)), _mainOrientation(Engine::UI::Screen::Orientation()) {}

std::shared_ptr<GameEntity> GameEntity::Create(Ctx ctx) {
  // The execution context supplies the scene name and receives the result, and later code uses it
  // without a check, so null is refused before anything is built.
  if (!ctx.gameExecutionContext) throw Framework::ArgumentNullException("gameExecutionContext");
  auto self = std::shared_ptr<GameEntity>(new GameEntity(std::move(ctx)));
  // The members must exist before the load starts, because Wire hands them to the parts it
  // creates.
  self->CreateMembers();
  // Hot: runs up to the scene load's first frame now.
  LoadLevelAsync({}, self);
  return self;
}

void GameEntity::CreateMembers() {
  _gameStartedExternalTrigger = AddUnsafe(std::make_shared<Trigger>());
  _gameOverExternalEvent = AddUnsafe(std::make_shared<Event<GameOverExternalReason>>());
  _startGameTrigger = AddUnsafe(std::make_shared<Trigger>());
  _finishGameTrigger = AddUnsafe(std::make_shared<Trigger>());
  _overrideGameDurationEvent = AddUnsafe(std::make_shared<Event<float>>());
  _gameOverTimeLeft = AddUnsafe(std::make_shared<Property<TimeLeft>>());
  _timerAddTime = AddUnsafe(std::make_shared<Event<float>>());
  _stopTimer = AddUnsafe(std::make_shared<Trigger>());
  _gameScore = AddUnsafe(std::make_shared<Property<uint32_t>>(0));
  _addScoreEvent = AddUnsafe(std::make_shared<Event<uint32_t>>());
  _gamePaused = AddUnsafe(std::make_shared<Property<bool>>(false));
  _onExitGame = AddUnsafe(std::make_shared<Trigger>());
  _freePauseLeft = AddUnsafe(std::make_shared<Property<uint16_t>>(0));
  _scorePenalty = AddUnsafe(std::make_shared<Property<uint32_t>>(0));
  _hasGameTimerScreen = AddUnsafe(std::make_shared<Property<bool>>(false));
  _showGameTimerScreen = AddUnsafe(std::make_shared<Event<std::function<void()>>>());
  _gameStats = AddUnsafe(std::make_shared<Property<GameStats>>());
  _isForceExit = AddUnsafe(std::make_shared<Property<bool>>(false));
  _onContinueButtonPressedTrigger = AddUnsafe(std::make_shared<Trigger>());
  _wired = AddUnsafe(std::make_shared<WiredParts>());
}

// The coroutine holds the host through `self`, so the object survives the awaited load even if its
// other owners let go. It may still have been disposed meanwhile, which is checked after the
// await.
Framework::Async::Task<> GameEntity::LoadLevelAsync(Framework::Async::OutliveOwner, std::shared_ptr<GameEntity> self) {
  const std::string sceneName = self->_ctx.gameExecutionContext->SceneName();
  // Matched by one levelLoadingFinished on each way out: disposed during the load, failed (through
  // EndWithoutGame) or wired.
  Raise(self->_ctx.levelLoadingStarted);
  // Collects the failure as text, so a throw when starting the load, an error of the load and a
  // failed activation share one exit below.
  std::string failure;
  std::shared_ptr<Engine::AsyncOperation> load;
  try {
    load = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
  } catch (const std::exception& ex) {
    failure = Debug::ExceptionText(ex);
  }
  if (load) {
    // Kept so that a disposal during the load can wait for it before unloading.
    self->_sceneLoadOperation = load;
    // Not kept: a host disposed meanwhile still hears the end of the load (and hides
    // the loading screen); its own disposal unloads the scene after.
    auto loaded = GetAwaiter(load);
    co_await loaded;
    // Nothing may be wired into a disposed host. The result is not set here: ExitGame has set it,
    // or the unload coroutine will cancel it.
    if (self->IsDisposed()) {
      Raise(self->_ctx.levelLoadingFinished);
      co_return;
    }
    failure = ActivateLoadedScene(*load, sceneName);
  }
  if (!failure.empty()) {
    Debug::LogError(Message(CANNOT_LOAD_MESSAGE, failure));
    self->EndWithoutGame();
    co_return;
  }
  GameEntryPoint* entryPoint = FindActiveEntryPoint();
  if (!entryPoint) {
    Debug::LogError(NO_ENTRY_POINT_MESSAGE);
    self->EndWithoutGame();
    co_return;
  }
  // Wire runs the game's own code through SetCtx, so exceptions of foreign types are caught too
  // and turned into text.
  try {
    self->Wire(*entryPoint);
  } catch (const std::exception& ex) {
    failure = Debug::ExceptionText(ex);
  } catch (...) {
    failure = Debug::ExceptionText(std::current_exception());
  }
  if (!failure.empty()) {
    Debug::LogError(Message(CANNOT_START_MESSAGE, failure));
    // Parts added before the throw already hold the shared triggers; disposing them keeps a
    // half-wired level from reacting.
    self->_wired->Dispose();
    self->EndWithoutGame();
    co_return;
  }
  Raise(self->_ctx.levelLoadingFinished);
}

// Completes the awaited result with score 0 and no statistics, then ends the loading phase. It
// does not dispose the host, and the scene is unloaded only when that happens.
void GameEntity::EndWithoutGame() {
  _ctx.gameExecutionContext->TrySetResult(GameResultData{0, std::nullopt});
  Raise(_ctx.levelLoadingFinished);
}

// The order matters: the timer screen's flag and the context's objects are ready before SetCtx
// gives control to the game, and GamePm, scoring and the screens are created after it returns. An
// exception from any step goes to LoadLevelAsync.
void GameEntity::Wire(GameEntryPoint& entryPoint) {
  TryInitializeStartScreenEntity(entryPoint.GameStartScreenView());
  CreateGameInfoScreenEntity(entryPoint.GameInfoScreenView());
  TryInitializePauseTimerScreen(entryPoint.GamePauseTimerScreenView());
  TryInitializeGameOverTimer(entryPoint.GameOverTimerView());
  const Engine::UI::ScreenOrientation targetOrientation = entryPoint.TargetOrientation();
  const Games::PauseScorePenaltySettings penalty = entryPoint.PauseScorePenaltySettings();
  // The game's own build may destroy things; nothing of the entry point is read after.
  entryPoint.SetCtx(EntryPointCtx());
  // Changed only after the game has accepted its context, so a throw from SetCtx leaves the
  // previous orientation in place.
  Engine::UI::Screen::SetOrientation(targetOrientation);
  SubscribeHostReactions();
  // Both values are in place before ScoringPm and the screens, which share these properties, are
  // created.
  _freePauseLeft->SetValue(penalty.freePauseCount);
  _scorePenalty->SetValue(penalty.scorePenalty);
  CreateGamePm();
  CreateScoringPm();
  CreateGameScreensEntity();
}

// With a start screen, that screen is given the trigger that starts the game. Without one the host
// raises it in the next frame, when the rest of Wire has finished and its subscribers are in
// place.
void GameEntity::TryInitializeStartScreenEntity(Games::GameStartScreenView* view) {
  if (view) {
    _wired->Add(GameStartScreenEntity::Create({_gameStartedExternalTrigger, _ctx.callHaptic, _ctx.playSound, view}));
    return;
  }
  std::weak_ptr<Trigger> started = _gameStartedExternalTrigger;
  _wired->Add(::Rx::Observable::NextFrame()->Subscribe([started](const ::Rx::Unit&) {
    if (auto trigger = started.lock()) trigger->Notify();
  }));
}

// This is the one view a level must have. Its absence throws, which LoadLevelAsync turns into a
// level that could not start.
void GameEntity::CreateGameInfoScreenEntity(UI::GameInfoScreenView* view) {
  if (!view) throw std::runtime_error("the game entry point has no GameInfoScreenView");
  _wired->Add(UI::GameInfoScreenEntity::Create({_ctx.contentStorage ? _ctx.contentStorage->Sounds() : SoundsContent{},
                                                view, _gameScore, _ctx.callHaptic, _ctx.playSound, _gamePaused,
                                                _gameOverTimeLeft}));
}

void GameEntity::TryInitializePauseTimerScreen(Games::GamePauseTimerScreenView* view) {
  if (!view) return;
  // Set before GamePm is created, which receives this flag along with the event that shows the
  // screen. Without a view it keeps its initial false.
  _hasGameTimerScreen->SetValue(true);
  view->SetCtx({_showGameTimerScreen});
}

// A level without this view gets no host timer. With one, running out of time is announced through
// the same external game-over event that the game receives in its context.
void GameEntity::TryInitializeGameOverTimer(Games::GameOverTimerView* view) {
  if (!view) return;
  // The callback holds the event weakly, so a late finish after the host is gone does nothing.
  std::weak_ptr<Event<GameOverExternalReason>> gameOver = _gameOverExternalEvent;
  _wired->Add(GameOverTimerPm::Create({
      .durationInSeconds = view->DurationInSeconds(),
      .onTimerFinish =
          [gameOver] {
            if (auto event = gameOver.lock()) event->Notify(GameOverExternalReason::GAME_TIME_IS_UP);
          },
      .startGameTrigger = _startGameTrigger,
      .finishGameTrigger = _finishGameTrigger,
      .gameOverExternalEvent = _gameOverExternalEvent,
      .addTime = _timerAddTime,
      .stop = _stopTimer,
      .gamePause = _gamePaused,
      .timeLeft = _gameOverTimeLeft,
      .overrideGameDurationEvent = _overrideGameDurationEvent,
  }));
  view->SetCtx({_gameOverTimeLeft});
}

// Hands over the shared objects themselves, not copies, so a score, pause or finish set by the
// game reaches the host's parts directly. Optional services from the host's context pass through
// as they are, possibly null.
GameEntryPoint::Ctx GameEntity::EntryPointCtx() const {
  return {
      .remoteConfigJson = _ctx.gameExecutionContext->Balance(),
      .gameStartedExternalTrigger = _gameStartedExternalTrigger,
      .gameOverExternalEvent = _gameOverExternalEvent,
      .startGameTrigger = _startGameTrigger,
      .finishGameTrigger = _finishGameTrigger,
      .gameStats = _gameStats,
      .isForceExit = _isForceExit,
      .gameOverTimeLeft = _gameOverTimeLeft,
      .timerAddTime = _timerAddTime,
      .stopTimer = _stopTimer,
      .gamePaused = _gamePaused,
      .onExitGame = _onExitGame,
      .gameScore = _gameScore,
      .addScoreEvent = _addScoreEvent,
      .callHaptic = _ctx.callHaptic,
      .playSound = _ctx.playSound,
      .stopSound = _ctx.stopSound,
      .overrideGameDurationEvent = _overrideGameDurationEvent,
      .tutorialStep = _ctx.tutorialStep,
      .analytics = _ctx.analytics,
  };
}

void GameEntity::SubscribeHostReactions() {
  // Owned by this host (through _wired), so `this` outlives them.
  _wired->Add(_onContinueButtonPressedTrigger->Subscribe([this] {
    // The step is read at the press, not when subscribing, so the event is sent only if the
    // tutorial game is the current step at that moment.
    if (_ctx.tutorialStep && _ctx.tutorialStep->Value() == Data::TutorialStep::TUTORIAL_GAME && _ctx.analytics)
      _ctx.analytics->TutorialStep(TUTORIAL_END_SCORE_STEP);
  }));
  _wired->Add(_finishGameTrigger->Subscribe([this] {
    // Sound and haptics are independent: either is skipped when the context did not supply it.
    if (_ctx.playSound && _ctx.contentStorage)
      _ctx.playSound->Notify(Sounds::PlaySoundData{_ctx.contentStorage->Sounds().OnGameOverSound});
    if (_ctx.callHaptic) _ctx.callHaptic->Notify(Haptics::HapticTypes::SUCCESS);
  }));
}

void GameEntity::CreateGamePm() {
  _wired->Add(GamePm::Create({_startGameTrigger, _finishGameTrigger, _hasGameTimerScreen, _showGameTimerScreen,
                              _gamePaused}));
}

void GameEntity::CreateScoringPm() {
  _wired->Add(ScoringPm::Create({_freePauseLeft, _scorePenalty, _gamePaused, _finishGameTrigger, _gameScore,
                                 _addScoreEvent}));
}

void GameEntity::CreateGameScreensEntity() {
  // The screens belong to this host through _wired, so a strong pointer in their exit callback
  // would form a cycle that keeps the host alive.
  std::weak_ptr<GameEntity> weak = WeakSelf(this);
  _wired->Add(UI::GameScreensEntity::Create({
      .contentProvider = _ctx.contentStorage,
      .uiRoot = _ctx.uiRoot,
      .gameScreensContext = _ctx.gameExecutionContext->ScreensContext(),
      .gamePaused = _gamePaused,
      .exitGame =
          [weak](bool isForceExit) {
            if (auto self = weak.lock()) self->ExitGame(isForceExit);
          },
      .gameFinishedTrigger = _finishGameTrigger,
      .callHaptic = _ctx.callHaptic,
      .playSound = _ctx.playSound,
      .score = _gameScore,
      .freePausesLeft = _freePauseLeft,
      .scorePenalty = _scorePenalty,
      .soundsDisabled = _ctx.soundsDisabled,
      .hapticsDisabled = _ctx.hapticsDisabled,
      .onContinueButtonPressedTrigger = _onContinueButtonPressedTrigger,
  }));
}

// Repeated exit requests are ignored once the host is disposed. The force flag is set before the
// exit trigger so that the game's handlers can read it, and score and statistics are read after
// the trigger so that the handlers' last changes count.
void GameEntity::ExitGame(bool isForceExit) {
  if (IsDisposed()) return;
  _isForceExit->SetValue(isForceExit);
  _onExitGame->Notify();
  Raise(_ctx.stopAllSounds);
  // A copy of the statistics as the game left them at this moment.
  _ctx.gameExecutionContext->TrySetResult(GameResultData{_gameScore->Value(), _gameStats->Value()});
  // Must follow TrySetResult, because the unload started by disposal ends by cancelling a result
  // not yet set. The exit callback's locked pointer keeps the host alive until this returns.
  Dispose();
}

void GameEntity::OnDispose() {
  // Runs on after the host is gone: everything it needs travels with it.
  UnloadLevelAsync(_ctx, _sceneLoadOperation, _mainOrientation);
}

// Context and load are taken by value, so they live in the coroutine's frame across every await.
Framework::Async::Task<> GameEntity::UnloadLevelAsync(Ctx ctx, std::shared_ptr<Engine::AsyncOperation> load,
                                                      Engine::UI::ScreenOrientation mainOrientation) {
  // A host disposed in mid-load waits here, so that the scene exists by the time it is looked up
  // for unloading.
  if (load && !load->IsDone()) {
    auto loaded = GetAwaiter(load);
    co_await loaded;
  }
  Engine::UI::Screen::SetOrientation(mainOrientation);
  Raise(ctx.levelLoadingStarted);
  const std::string& sceneName = ctx.gameExecutionContext->SceneName();
  // Declared outside the try blocks: if starting an operation throws, the error is logged, its
  // awaiter stays null and is not awaited, and the remaining cleanup still runs.
  Framework::Async::AwaiterPtr<> unloaded, released;
  try {
    // A scene that never loaded (unknown name) has nothing to unload.
    if (Engine::SceneManager::GetSceneByName(sceneName).IsValid())
      unloaded = GetAwaiter(Engine::SceneManager::UnloadSceneAsync(sceneName));
  } catch (const std::exception& ex) {
    Debug::LogException(ex);
  }
  if (unloaded) co_await unloaded;
  try {
    // Comes after the scene's unload, so that assets used only by that scene now count as unused.
    released = GetAwaiter(Engine::Resources::UnloadUnusedAssets());
  } catch (const std::exception& ex) {
    Debug::LogException(ex);
  }
  if (released) co_await released;
  Raise(ctx.levelLoadingFinished);
  // Has an effect only when no result was set, that is, when the host was disposed without
  // ExitGame or EndWithoutGame. Coming last, it reports the cancellation after the cleanup.
  ctx.gameExecutionContext->TrySetCanceled();
}

}  // namespace Vornek::Quintar::Games
