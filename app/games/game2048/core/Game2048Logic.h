// The 2048 flow over a Board: set-up with two 2s, play from the host's start, moves whose
// lines step side by side one slide or merge at a time with `delay` between steps, a new 2
// after every move that changed the board, merges that score and fill the boost bar, the
// bar's drain (frozen for a while after each level-up), the swipe hint of the first moves,
// pause and the end of the game. Every change is told to a Listener; delays go through the
// Scheduler (game time) and draws through the RandomSource given.
//
//   Game2048Logic logic({settings, 0.05}, random, scheduler, listener);   // the board is set up
//   logic.StartGame();                         // the host started the game
//   logic.Move(MoveDirection::LEFT);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/games/core/RandomSource.h"
#include "app/games/core/Scheduler.h"
#include "app/games/game2048/core/Board.h"

namespace Vornek::Quintar::Game2048 {

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnTileNumberChanged(int /*index*/, int32_t /*number*/) {}  // 0: empty
  virtual void OnTileAppeared(int /*index*/) {}
  virtual void OnTileMovedFrom(int /*to*/, int /*from*/) {}
  virtual void OnTileMerged(int /*index*/, int32_t /*number*/) {}
  virtual void OnNewMaxNumber(int32_t /*number*/, const std::string& /*praise*/) {}
  virtual void OnAddScore(uint32_t /*points*/) {}
  virtual void OnBoostProgress(float /*fraction*/) {}
  virtual void OnMoveStarted() {}  // the slide sound and haptic; the hint hides
  virtual void OnMoveEnded() {}
  virtual void OnShowTutorial() {}
  virtual void OnGameOver(GameOverReason /*reason*/) {}
};

class Game2048Logic {
 public:
  static constexpr int TUTORIAL_MOVES_RESTRICTION = 2;
  static constexpr double TUTORIAL_ENABLE_DELAY_IN_SECONDS = 3;
  static constexpr double BOOST_DRAIN_PERIOD = 0.1;
  static constexpr std::array<const char*, 3> NewMaxNumberPopups{"GREAT!", "GOOD JOB!", "WELL DONE!"};

  struct Settings {
    ScoreSettings scoreSettings;
    double delay = 0.8;  // seconds between the steps of a line
    int rowsCount = 4;
  };

  // Throws Game2048ConfigError for unusable settings. Builds the board with two 2s.
  Game2048Logic(Settings settings, Games::Core::RandomSource& random, Games::Core::Scheduler& scheduler,
                Listener& listener);
  Game2048Logic(const Game2048Logic&) = delete;
  Game2048Logic& operator=(const Game2048Logic&) = delete;

  // PREPARE -> PLAYING: the drain and the hint start. Once.
  void StartGame();
  // Only while PLAYING or paused.
  void UpdatePause(bool paused);
  // Ignored unless PLAYING with no move running.
  void Move(MoveDirection direction);
  // The host's time is up (TIME_IS_UP) or the player left (EXTERNAL). Once per game.
  void GameOver(GameOverReason reason);

  const Board& GetBoard() const { return _board; }
  Board& MutableBoard() { return _board; }  // tests and tools set boards
  GameState State() const { return _state; }
  bool IsMoving() const { return _waitingForMoveEnd; }
  float BoostTotalLevel() const { return _boostTotalLevel; }
  int32_t MaxMergedNumber() const { return _maxMergedNumber; }
  int32_t MovesCount() const { return _movesCount; }
  const Settings& GetSettings() const { return _settings; }

 private:
  void Generate();
  void RunLine(size_t line, MoveDirection direction);
  void Merge(const Step& step);
  void AfterMoveMade();
  void CreateDecreaseBoostLevelUpdater();
  void DrainTick(uint64_t token);
  void ReleaseBoostTimers();
  void TryStartTutorial();
  void SetBoost(float fraction);

  Settings _settings;
  Games::Core::RandomSource& _random;
  Games::Core::Scheduler& _scheduler;
  Listener& _listener;
  Board _board;
  GameState _state = GameState::PREPARE;
  bool _waitingForMoveEnd = false;
  bool _moveMade = false;
  std::vector<bool> _lineMoveComplete;
  std::vector<int> _emptyTiles;
  int32_t _maxMergedNumber = 0;
  int32_t _maxMergedNumberPopupIndex = 0;
  float _boostTotalLevel = 0;
  int32_t _movesCount = 0;
  // A timer runs only while its token is current: moving a token cancels what it started.
  uint64_t _drainToken = 0;
  uint64_t _freezeToken = 0;
  uint64_t _tutorialToken = 0;
  uint64_t _moveToken = 0;
};

}  // namespace Vornek::Quintar::Game2048
