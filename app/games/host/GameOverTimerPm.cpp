#include "app/games/host/GameOverTimerPm.h"

#include <chrono>
#include <cmath>

#include "engine/Time.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Games {
namespace {

GameOverTimerPm::TimeLeft Seconds(double seconds) {
  return std::chrono::duration_cast<Framework::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace

std::shared_ptr<GameOverTimerPm> GameOverTimerPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<GameOverTimerPm>(new GameOverTimerPm(std::move(ctx)));
  pm->_durationInSeconds = pm->_ctx.durationInSeconds;
  if (pm->_ctx.timeLeft) pm->_ctx.timeLeft->SetValue(Seconds(pm->_durationInSeconds));
  pm->Subscribe();
  return pm;
}

void GameOverTimerPm::Subscribe() {
  // Subscriptions owned by this Pm: `this` outlives them.
  if (auto& e = _ctx.overrideGameDurationEvent)
    AddUnsafe(e->Subscribe([this](const float& seconds) { OnOverrideDuration(seconds); }));
  if (auto& t = _ctx.startGameTrigger) AddUnsafe(t->Subscribe([this] { OnStart(); }));
  if (auto& p = _ctx.gamePause) AddUnsafe(p->Subscribe([this](const bool& paused) { OnPauseChanged(paused); }));
  if (auto& e = _ctx.addTime) AddUnsafe(e->Subscribe([this](const float& seconds) { OnAddTime(seconds); }));
  if (auto& t = _ctx.finishGameTrigger) AddUnsafe(t->Subscribe([this] { End(); }));
  if (auto& t = _ctx.stop) AddUnsafe(t->Subscribe([this] { End(); }));
  if (auto& e = _ctx.gameOverExternalEvent) AddUnsafe(e->Subscribe([this](const GameOverExternalReason&) { End(); }));
}

double GameOverTimerPm::Now() { return Engine::Time::RealtimeSinceStartup(); }

void GameOverTimerPm::OnOverrideDuration(float seconds) {
  if (_gameStarted) return;
  _durationInSeconds = seconds;
  // Whole seconds until the start; from then on the exact remainder.
  if (_ctx.timeLeft) _ctx.timeLeft->SetValue(Seconds(std::trunc(seconds)));
}

void GameOverTimerPm::OnStart() {
  _gameStarted = true;
  _pauseStartTime.reset();
  _startTime = Now();
  StartTimer();
}

void GameOverTimerPm::OnPauseChanged(bool paused) {
  if (!_gameStarted) return;
  if (paused) {
    ReleaseTimer();
    _pauseStartTime = Now();
  } else if (!_timer && _pauseStartTime) {
    _startTime += Now() - *_pauseStartTime;
    _pauseStartTime.reset();
    StartTimer();
  }
}

void GameOverTimerPm::OnAddTime(float seconds) {
  if (!_gameStarted) return;
  _durationInSeconds += seconds;
  UpdateTimeLeft();
}

void GameOverTimerPm::End() {
  _gameStarted = false;
  ReleaseTimer();
}

void GameOverTimerPm::StartTimer() {
  ReleaseTimer();
  // Owned by this Pm (released with it), so the raw capture cannot outlive it.
  _timer = ::Rx::Observable::Interval(Engine::TimeKind::Real, 1.0)->Subscribe([this](const uint64_t&) {
    UpdateTimeLeft();
  });
  UpdateTimeLeft();
}

void GameOverTimerPm::ReleaseTimer() {
  if (auto timer = std::exchange(_timer, nullptr)) timer->Dispose();
}

void GameOverTimerPm::UpdateTimeLeft() {
  const double remaining = _durationInSeconds - (Now() - _startTime);
  // A remainder below a microsecond is the clock's rounding: the time is up, rather than
  // showing 0:00 for a whole second.
  if (remaining < 1e-6) {
    ReleaseTimer();
    // The game hears that the time is up before it sees zero.
    if (_ctx.onTimerFinish) _ctx.onTimerFinish();
    if (_ctx.timeLeft) _ctx.timeLeft->SetValue(Seconds(0));
    return;
  }
  if (_ctx.timeLeft) _ctx.timeLeft->SetValue(Seconds(remaining));
}

}  // namespace Vornek::Quintar::Games
