// The game-duration countdown. Idle until the game raises startGameTrigger (the duration
// may still be overridden then), then it publishes the time left once a second on a
// real-time interval, so a paused engine (time scale 0) does not stop it; a pause stops
// the clock instead and moves the end by the pause's length. The time is read from the
// engine's monotonic real-time clock, never the wall clock: changing the device's date
// does not change how long a paid game lasts. When the time runs out it calls
// onTimerFinish first and publishes zero after. The finish, the stop trigger or any
// external game over end it for good; the last time left stays.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/games/host/GameOverExternalReason.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games {

class GameOverTimerPm : public Framework::BaseDisposable {
 public:
  using TimeLeft = std::optional<Framework::TimeSpan>;
  struct Ctx {
    float durationInSeconds = 0;
    std::function<void()> onTimerFinish;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> startGameTrigger;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> finishGameTrigger;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<GameOverExternalReason>> gameOverExternalEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<float>> addTime;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> stop;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> gamePause;
    std::shared_ptr<::Rx::ReactiveProperty<TimeLeft>> timeLeft;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<float>> overrideGameDurationEvent;
  };

  static std::shared_ptr<GameOverTimerPm> Create(Ctx ctx);

 protected:
  void OnDispose() override { ReleaseTimer(); }

 private:
  explicit GameOverTimerPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Subscribe();
  void OnOverrideDuration(float seconds);
  void OnStart();
  void OnPauseChanged(bool paused);
  void OnAddTime(float seconds);
  void End();
  void StartTimer();
  void ReleaseTimer();
  void UpdateTimeLeft();
  static double Now();

  Ctx _ctx;
  bool _gameStarted = false;
  float _durationInSeconds = 0;
  double _startTime = 0;  // real-time seconds, moved on by every pause
  std::optional<double> _pauseStartTime;
  ::Rx::DisposablePtr _timer;
};

}  // namespace Vornek::Quintar::Games
