/*
 * Measures one Blocks game and puts the results into the host's statistics, and reports the
 * onboarding steps of the early placements. Wire subscribes to the context's properties and
 * triggers, which drive the counters and clock marks; WriteStats turns those into entries at game
 * over and again on exit. Pause and focus loss share one start mark, so their four handlers must
 * agree on which of them opens and closes an interval.
 */
#include "app/games/blocks/game/AnalyticsPm.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/text/Formatter.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Blocks {
namespace {

double Now() { return Engine::Time::RealtimeSinceStartup(); }
// Truncated toward zero; the clock's sums of frame times may fall a hair short of a whole second.
int32_t WholeSeconds(double seconds) { return static_cast<int32_t>(seconds + 1e-6); }

}  // namespace

std::shared_ptr<AnalyticsPm> AnalyticsPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<AnalyticsPm>(new AnalyticsPm(std::move(ctx)));
  pm->Wire();
  return pm;
}

void AnalyticsPm::Wire() {
  if (_ctx.isForceExit) _ctx.isForceExit->SetValue(false);
  // A mark left at 0 would make a later difference span all the time since startup.
  _finishGameTime = _startPauseTime = Now();
  // `this` in the Pm's own subscriptions and timers, which its disposal ends first.
  if (auto& s = _ctx.gameState) AddUnsafe(s->Subscribe([this](const GameState& state) { OnGameState(state); }));
  if (auto& t = _ctx.onExitGame)
    AddUnsafe(t->Subscribe([this] {
      // Closes an interval still open before WriteStats reads the total. If a pause and a focus
      // loss are both open, EndPause adds nothing and RegainFocus adds the whole stretch once.
      EndPause();
      RegainFocus();
      // After a game over the mark stays, so the wait after play runs from the end to the exit;
      // leaving mid-game gives 0.
      if (!_ctx.gameState || _ctx.gameState->Value() != GameState::GameOver) _finishGameTime = Now();
      WriteStats();
    }));
  if (auto& p = _ctx.gamePaused)
    AddUnsafe(p->Subscribe([this](const bool& paused) {
      if (paused) {
        StartPause();
        ++_pausesCount;
      } else {
        EndPause();
      }
    }));
  // Not handed to AddUnsafe, so OnDispose has to remove it: the callback holds a bare `this`.
  _focusListener = Engine::Application::OnFocus([this](bool focused) { focused ? RegainFocus() : LoseFocus(); });
  if (auto& placed = _ctx.placedElements)
    AddUnsafe(placed->Subscribe([this](const int32_t& count) {
      if (count < 1 || count > 3 || !_ctx.analytics) return;
      if (_ctx.tutorialStep && _ctx.tutorialStep->Value() == Data::TutorialStep::COMPLETED) return;
      _ctx.analytics->TutorialStep(Framework::Text::Formatter::Format(SQUARE_STEP, count));
    }));
  _beforePlayTimer =
      AddUnsafe(::Rx::Observable::Interval(Engine::TimeKind::Game, 1)->Subscribe([this](const uint64_t&) {
        ++_waitBeforePlayTime;
      }));
  // Runs until disposal, so its total includes the seconds before play.
  AddUnsafe(::Rx::Observable::Interval(Engine::TimeKind::Game, 1)->Subscribe([this](const uint64_t&) {
    ++_coreTotalPlayTime;
  }));
}

void AnalyticsPm::OnGameState(GameState state) {
  switch (state) {
    case GameState::GameOver:
      _finishGameTime = Now();
      WriteStats();
      break;
    case GameState::Start:
      if (_ctx.isForceExit) _ctx.isForceExit->SetValue(false);
      StopBeforePlayTimer();
      break;
    case GameState::Action: StopBeforePlayTimer(); break;
  }
}

void AnalyticsPm::StopBeforePlayTimer() {
  if (auto timer = std::exchange(_beforePlayTimer, nullptr)) timer->Dispose();
}

void AnalyticsPm::StartPause() {
  _isPaused = true;
  if (!_isUnfocused) _startPauseTime = Now();
}

void AnalyticsPm::EndPause() {
  if (!_isPaused) return;
  _isPaused = false;
  // Paused at 10 s, focus lost at 12, pause ended at 15, focus back at 18: nothing is added here,
  // and RegainFocus adds 18 - 10 = 8 s.
  if (!_isUnfocused) _totalWaitPauseTime += Now() - _startPauseTime;
}

void AnalyticsPm::LoseFocus() {
  _isUnfocused = true;
  if (!_isPaused) _startPauseTime = Now();
}

void AnalyticsPm::RegainFocus() {
  if (!_isUnfocused) return;
  _isUnfocused = false;
  if (!_isPaused) _totalWaitPauseTime += Now() - _startPauseTime;
}

void AnalyticsPm::WriteStats() {
  if (!_ctx.gameStats) return;
  // Edits a copy and sets it back whole, so entries under other keys are kept.
  Games::GameStats stats = _ctx.gameStats->Value();
  const auto timeLeft = _ctx.gameOverTimeLeft ? _ctx.gameOverTimeLeft->Value() : std::nullopt;
  stats.Set("time_wait_before_play", static_cast<int32_t>(_waitBeforePlayTime));
  stats.Set("time_wait_after_play", WholeSeconds(Now() - _finishGameTime));
  stats.Set("time_play_total", static_cast<int32_t>(_coreTotalPlayTime));
  stats.Set("timer_end", timeLeft ? WholeSeconds(Framework::TotalSeconds(*timeLeft)) : NO_TIMER_TIME_LEFT);
  stats.Set("time_wait_pause_total", WholeSeconds(_totalWaitPauseTime));
  // Waves are numbered from 0, so wave 4 is reported as 5 waves.
  stats.Set("waves_count", static_cast<int32_t>((_ctx.currentWave ? _ctx.currentWave->Value() : 0) + 1));
  stats.Set("figures_count", static_cast<int32_t>(_ctx.placedElements ? _ctx.placedElements->Value() : 0));
  stats.Set("pause", _pausesCount);
  stats.Set("result", std::string(_ctx.isForceExit && _ctx.isForceExit->Value() ? "quit" : "end"));
  _ctx.gameStats->SetValue(std::move(stats));
}

void AnalyticsPm::OnDispose() {
  if (auto listener = std::exchange(_focusListener, std::nullopt)) Engine::Application::RemoveOnFocus(*listener);
  BaseDisposable::OnDispose();
}

}  // namespace Vornek::Quintar::Blocks
