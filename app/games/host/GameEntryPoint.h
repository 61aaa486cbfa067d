// The component a game scene carries once: the host finds it after loading the scene and
// hands it the host-to-game contract through SetCtx, exactly once, on the main thread,
// after the in-game screens and the game timer are wired. A game derives from it and
// overrides SetCtx to build itself; everything it builds belongs to the entry point's
// object, so unloading the scene disposes the game.
//
//   class MyEntryPoint : public GameEntryPoint {
//     void SetCtx(Ctx ctx) override {   // disposed when the scene's objects go
//       ::Rx::AddTo(MyGameEntity::Create({ctx.addScoreEvent, ...}), gameObject());
//     }
//   };
//   // in the scene's builder:  auto* entry = root.AddComponent<MyEntryPoint>();
//   //                          entry->gameInfoScreenView = hud;  (required)
//
// The game raises startGameTrigger when play begins (that starts the timer and the watch
// for the app going to the background), finishGameTrigger when it is over (the host then
// shows its game-over screen), adds points through addScoreEvent, asks for sounds and
// haptics through the request events and may write statistics into gameStats. A game
// that raises startGameTrigger ends itself when gameOverExternalEvent arrives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/games/host/GameOverExternalReason.h"
#include "app/games/host/GameOverTimerView.h"
#include "app/games/host/GameResultData.h"
#include "app/games/host/PauseScorePenaltySettings.h"
#include "app/games/host/ui/GameInfoScreenView.h"
#include "app/games/host/ui/GamePauseTimerScreenView.h"
#include "app/games/host/ui/GameStartScreenView.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/sounds/StopSoundData.h"
#include "engine/ui/Screen.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/json/RawJson.h"

namespace Vornek::Quintar::Games {

class GameEntryPoint : public Framework::BaseComponent {
 public:
  using TimeLeft = std::optional<Framework::TimeSpan>;
  template <class... T>
  using Event = Framework::Rx::ReactiveEvent<T...>;
  using Trigger = Framework::Rx::ReactiveTrigger;

  // The host-to-game contract, in this order.
  struct Ctx {
    Framework::Json::RawJson remoteConfigJson;                                           // the game's tuning
    std::shared_ptr<Trigger> gameStartedExternalTrigger;                                 // host: start pressed
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<GameOverExternalReason>> gameOverExternalEvent;  // host: end now
    std::shared_ptr<Trigger> startGameTrigger;                                           // game: play began
    std::shared_ptr<Trigger> finishGameTrigger;                                          // game: it is over
    std::shared_ptr<::Rx::ReactiveProperty<GameStats>> gameStats;                        // game: statistics
    std::shared_ptr<::Rx::ReactiveProperty<bool>> isForceExit;                           // host: left from pause
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TimeLeft>> gameOverTimeLeft;         // host: none without timer
    std::shared_ptr<Event<float>> timerAddTime;                                          // game: add seconds
    std::shared_ptr<Trigger> stopTimer;                                                  // game: stop the timer
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> gamePaused;                   // host: pause state
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onExitGame;                 // host: leaving now
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> gameScore;                         // the current score
    std::shared_ptr<Event<uint32_t>> addScoreEvent;                                      // game: add points
    std::shared_ptr<Event<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Event<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<Event<Sounds::StopSoundData>> stopSound;
    std::shared_ptr<Event<float>> overrideGameDurationEvent;                             // game: before the start only
    std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> tutorialStep;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  // Editor-set.
  Engine::UI::ScreenOrientation targetOrientation = Engine::UI::ScreenOrientation::Portrait;
  Games::PauseScorePenaltySettings pauseScorePenaltySettings;
  Engine::ComponentHandle<Games::GameOverTimerView> gameOverTimerView;              // optional: no time limit
  Engine::ComponentHandle<Games::GameStartScreenView> gameStartScreenView;          // optional
  Engine::ComponentHandle<UI::GameInfoScreenView> gameInfoScreenView;        // required
  Engine::ComponentHandle<Games::GamePauseTimerScreenView> gamePauseTimerScreenView;  // optional

  Engine::UI::ScreenOrientation TargetOrientation() const { return targetOrientation; }
  const Games::PauseScorePenaltySettings& PauseScorePenaltySettings() const { return pauseScorePenaltySettings; }
  Games::GameOverTimerView* GameOverTimerView() const { return gameOverTimerView.Get(); }
  Games::GameStartScreenView* GameStartScreenView() const { return gameStartScreenView.Get(); }
  UI::GameInfoScreenView* GameInfoScreenView() const { return gameInfoScreenView.Get(); }
  Games::GamePauseTimerScreenView* GamePauseTimerScreenView() const { return gamePauseTimerScreenView.Get(); }

  // The base keeps the record; a game overrides this to build itself.
  virtual void SetCtx(Ctx ctx) { _ctx = std::move(ctx); }

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Games
