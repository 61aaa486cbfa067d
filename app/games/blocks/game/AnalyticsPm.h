// The Blocks game's statistics for the host's result (written at the end of the game and
// again when the player leaves, so the result carries the values at exit) and the
// onboarding steps of the first three placements. The waits before and during play count
// whole seconds of game time; the end and pause waits are differences of the monotonic
// clock, so a change of the wall clock (daylight saving) never changes them. A pause and a
// loss of focus that overlap are counted once.
//
//   AddUnsafe(AnalyticsPm::Create({host.gameStats, m.gameState, ..., host.analytics}));
#pragma once

#include <memory>
#include <optional>

#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/host/GameEntryPoint.h"
#include "engine/CallbackList.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class AnalyticsPm : public Framework::BaseDisposable {
 public:
  static constexpr int32_t NO_TIMER_TIME_LEFT = 999;
  static constexpr const char* SQUARE_STEP = "core_blocks_square_{0}";

  struct Ctx {
    std::shared_ptr<Property<Games::GameStats>> gameStats;
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;
    std::shared_ptr<ReadOnlyProperty<uint32_t>> gameScore;
    std::shared_ptr<ReadOnlyProperty<Games::GameEntryPoint::TimeLeft>> gameOverTimeLeft;
    std::shared_ptr<ReadOnlyProperty<Data::TutorialStep>> tutorialStep;
    std::shared_ptr<ReadOnlyProperty<bool>> gamePaused;
    std::shared_ptr<ReadOnlyTrigger> onExitGame;
    std::shared_ptr<ReadOnlyProperty<int32_t>> currentWave;
    std::shared_ptr<ReadOnlyProperty<int32_t>> placedElements;
    std::shared_ptr<Property<bool>> isForceExit;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static std::shared_ptr<AnalyticsPm> Create(Ctx ctx);

  void WriteStats();

 protected:
  void OnDispose() override;

 private:
  explicit AnalyticsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Wire();
  void OnGameState(GameState state);
  void StartPause();
  void EndPause();
  void LoseFocus();
  void RegainFocus();
  void StopBeforePlayTimer();

  Ctx _ctx;
  bool _isPaused = false;
  bool _isUnfocused = false;
  // Seconds of the monotonic clock (Engine::Time::RealtimeSinceStartup).
  double _finishGameTime = 0;
  double _startPauseTime = 0;
  int64_t _waitBeforePlayTime = 0;  // whole seconds
  int64_t _coreTotalPlayTime = 0;   // whole seconds
  double _totalWaitPauseTime = 0;
  ::Rx::DisposablePtr _beforePlayTimer;
  uint32_t _pausesCount = 0;
  std::optional<Engine::ListenerId> _focusListener;
};

}  // namespace Vornek::Quintar::Blocks
