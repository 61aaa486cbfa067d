/*
 * Runs a game as chains of scheduler callbacks. Move starts one RunLine chain per line; each takes
 * a step, tells the listener and books the next, and the last line to finish closes the move
 * through AfterMoveMade. Merges feed the score, the boost bar and the hint from inside those
 * steps. Starting or stopping a timer moves its token, so an old callback still fires but finds a
 * stale number and does nothing.
 */
#include "app/games/game2048/core/Game2048Logic.h"

#include <algorithm>

#include "app/games/game2048/core/Boost.h"

namespace Vornek::Quintar::Game2048 {

Game2048Logic::Game2048Logic(Settings settings, Games::Core::RandomSource& random, Games::Core::Scheduler& scheduler,
                             Listener& listener)
    : _settings((CheckSettings(settings.scoreSettings), std::move(settings))),
      _random(random),
      _scheduler(scheduler),
      _listener(listener),
      _board(_settings.rowsCount) {
  _maxMergedNumberPopupIndex = static_cast<int32_t>(_random.Below(NewMaxNumberPopups.size()));
  _lineMoveComplete.assign(static_cast<size_t>(_board.RowsCount()), true);
  _emptyTiles = _board.EmptyCells();
  Generate();
  Generate();
}

void Game2048Logic::Generate() {
  if (_emptyTiles.empty()) return;
  // Erasing the picked entry below lets the constructor call this twice on one list without
  // choosing the same cell again.
  const size_t pick = _random.Below(_emptyTiles.size());
  const int index = _emptyTiles[pick];
  _board.At(index).number = 2;
  _listener.OnTileNumberChanged(index, 2);
  _listener.OnTileAppeared(index);
  _emptyTiles.erase(_emptyTiles.begin() + static_cast<std::ptrdiff_t>(pick));
}

void Game2048Logic::StartGame() {
  if (_state != GameState::PREPARE) return;
  _state = GameState::PLAYING;
  CreateDecreaseBoostLevelUpdater();
  TryStartTutorial();
}

void Game2048Logic::UpdatePause(bool paused) {
  if (_state != GameState::PLAYING && _state != GameState::PAUSE) return;
  _state = paused ? GameState::PAUSE : GameState::PLAYING;
}

void Game2048Logic::Move(MoveDirection direction) {
  if (_state != GameState::PLAYING || _waitingForMoveEnd) return;
  _moveMade = false;
  _board.ResetMergeFlags();
  _listener.OnMoveStarted();
  _waitingForMoveEnd = true;
  ++_moveToken;
  const size_t lines = _board.LinesOf(direction).size();
  // All lines must be unfinished before the first one runs: a line that cannot step finishes
  // inside this loop, and would otherwise find the rest complete and end the move early.
  _lineMoveComplete.assign(lines, false);
  for (size_t line = 0; line < lines; ++line) RunLine(line, direction);
}

void Game2048Logic::RunLine(size_t line, MoveDirection direction) {
  const auto& cells = _board.LinesOf(direction)[line];
  auto step =
      Board::TowardsStart(direction) ? Board::StepTowardsStart(_board, cells) : Board::StepTowardsEnd(_board, cells);
  if (step) {
    _listener.OnTileNumberChanged(step->to, step->number);
    _listener.OnTileNumberChanged(step->from, 0);
    if (step->merged)
      Merge(*step);
    else
      _listener.OnTileMovedFrom(step->to, step->from);
    _moveMade = true;
    _scheduler.After(_settings.delay, [this, line, direction, token = _moveToken] {
      if (token == _moveToken) RunLine(line, direction);
    });
    return;
  }
  _lineMoveComplete[line] = true;
  if (std::find(_lineMoveComplete.begin(), _lineMoveComplete.end(), false) != _lineMoveComplete.end()) return;
  AfterMoveMade();
  _waitingForMoveEnd = false;
  ++_movesCount;  // a move that changed nothing counts too
  _listener.OnMoveEnded();
}

void Game2048Logic::Merge(const Step& step) {
  const int32_t n = step.number;
  _listener.OnTileMerged(step.to, n);
  // The record is raised before the boost is worked out, so a record merge has a share of n / n =
  // 1 and adds its full modifier.
  if (n > _maxMergedNumber) {
    _maxMergedNumber = n;
    const auto praise = static_cast<size_t>(_maxMergedNumberPopupIndex) % NewMaxNumberPopups.size();
    _listener.OnNewMaxNumber(n, NewMaxNumberPopups[praise]);
    ++_maxMergedNumberPopupIndex;
  }
  const ScoreSettings& s = _settings.scoreSettings;
  // Read before the bar grows, since the score uses the old level. With 4 levels, a bar at 0.2 and
  // a modifier of 60, making an 8 when the largest is 16 adds 0.5 * 0.6 = 0.3: the level goes from
  // 0 to 2, but the points are multiplied by 1.
  const int32_t levelBefore = Boost::Level(_boostTotalLevel, s.levelsOfBoost);
  SetBoost(Boost::AfterMerge(s, _boostTotalLevel, n, _maxMergedNumber));
  if (Boost::Level(_boostTotalLevel, s.levelsOfBoost) > levelBefore) {
    // The bar holds still for a while after a level-up.
    ReleaseBoostTimers();
    // The token is captured after ReleaseBoostTimers moved it, so another level-up during the wait
    // cancels this callback and starts the wait afresh.
    _scheduler.After(s.boostDecreaseDelayInSeconds, [this, token = _freezeToken] {
      if (token == _freezeToken) CreateDecreaseBoostLevelUpdater();
    });
  }
  _listener.OnAddScore(Boost::MergeScore(s, levelBefore, n));
  TryStartTutorial();
}

void Game2048Logic::AfterMoveMade() {
  if (!_moveMade) return;
  _emptyTiles = _board.EmptyCells();
  Generate();
  if (!_board.CanMove() && _state != GameState::GAME_OVER) GameOver(GameOverReason::MOVES_BLOCKED);
}

void Game2048Logic::GameOver(GameOverReason reason) {
  if (_state == GameState::GAME_OVER) return;
  _state = GameState::GAME_OVER;
  ReleaseBoostTimers();
  ++_tutorialToken;
  _listener.OnGameOver(reason);
}

void Game2048Logic::SetBoost(float fraction) {
  _boostTotalLevel = fraction;
  _listener.OnBoostProgress(fraction);
}

void Game2048Logic::CreateDecreaseBoostLevelUpdater() {
  // Moving both tokens drops a waiting restart and a running drain, so two drains never run
  // together.
  ++_freezeToken;
  const uint64_t token = ++_drainToken;
  _scheduler.After(BOOST_DRAIN_PERIOD, [this, token] { DrainTick(token); });
}

void Game2048Logic::DrainTick(uint64_t token) {
  if (token != _drainToken) return;
  // Ticks go on through a pause without draining, so play resumes with no restart. The / 10
  // matches BOOST_DRAIN_PERIOD: a loss of 0.2 per second takes 0.02 a tick.
  if (_state == GameState::PLAYING)
    SetBoost(std::clamp(_boostTotalLevel - _settings.scoreSettings.boostDecreaseInSecond / 10, 0.0f, 1.0f));
  _scheduler.After(BOOST_DRAIN_PERIOD, [this, token] { DrainTick(token); });
}

void Game2048Logic::ReleaseBoostTimers() {
  ++_drainToken;
  ++_freezeToken;
}

void Game2048Logic::TryStartTutorial() {
  // Moved before the limit is checked, so a merge cancels a waiting hint even when no new one is
  // due.
  const uint64_t token = ++_tutorialToken;
  if (_movesCount > TUTORIAL_MOVES_RESTRICTION) return;
  _scheduler.After(TUTORIAL_ENABLE_DELAY_IN_SECONDS, [this, token] {
    if (token == _tutorialToken) _listener.OnShowTutorial();
  });
}

}  // namespace Vornek::Quintar::Game2048
