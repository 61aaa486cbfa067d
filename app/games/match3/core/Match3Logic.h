// The Match3 rules over a TileField: selection and swaps, destroying matches and scoring
// them, rockets and bombs, gravity through locked cells with new tiles from the top,
// cascades, the in-move score multiplier, the reshuffle of a board without moves and the
// move hints. Every change is told to a Listener (the game raises its events from it);
// every delay goes through the Scheduler and every draw through the RandomSource given.
// Input is locked from a swap until the board has settled.
//
//   Match3Logic logic({tiles, maps, scores}, random, scheduler, listener);
//   logic.SetUpBoard();                      // the frame after construction
//   logic.SetGameState(GameState::Action);   // the host started the game
//   logic.OnDragTile({2, 3}, RIGHT);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/games/core/RandomSource.h"
#include "app/games/core/Scheduler.h"
#include "app/games/match3/core/TileField.h"

namespace Vornek::Quintar::Match3 {

enum class Haptic { RigidImpact, Warning };

// What the rules tell the display; each has a default that does nothing.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnTileValueChanged(Position, int32_t) {}
  virtual void OnTileDestroyed(Position, int32_t) {}
  virtual void OnTileExploded(Position, int32_t) {}
  virtual void OnTileLaunchHorizontalRockets(Position, int32_t) {}
  virtual void OnTileLaunchVerticalRockets(Position, int32_t) {}
  // The destination and its value, the source and the same value (the source may lie above the field).
  virtual void OnTileMoveFrom(Position, int32_t, Position, int32_t) {}
  virtual void OnTilesSwapSuccess(Position, int32_t, Position, int32_t) {}
  virtual void OnTilesSwapFail(Position, int32_t, Position, int32_t) {}
  virtual void OnAddScore(Position, int32_t) {}
  virtual void OnManyMatches(int32_t) {}
  virtual void OnRegeneration() {}
  virtual void OnGameOverExternal() {}
  virtual void OnShowTutorial(Position, Position) {}
  virtual void OnHideTutorial() {}
  virtual void OnSpawnSpecial() {}
  virtual void OnRocketLaunch() {}
  virtual void OnBombExplode() {}
  virtual void CallHaptic(Haptic) {}
};

class Match3Logic {
 public:
  static constexpr double DestroyDelay = 0.2;
  static constexpr double SpawnNewTilesDelay = 0.135;
  static constexpr double TilesSwapDuration = 0.15;
  static constexpr double SpawnSpecialDelay = 0.1;
  static constexpr double RegenerationDelay = 0.5;
  static constexpr int32_t BombRange = 2;

  struct Configs {
    TilesConfig tilesConfig;
    MapsConfig mapsConfig;
    ScoresConfig scoresConfig;
  };

  // Throws Match3ConfigError for configs that cannot give a game (CheckConfigs).
  Match3Logic(Configs configs, Games::Core::RandomSource& random, Games::Core::Scheduler& scheduler,
              Listener& listener);
  Match3Logic(const Match3Logic&) = delete;
  Match3Logic& operator=(const Match3Logic&) = delete;

  // A map picked at random as the mask, then a random tile in every cell that is not locked.
  void SetUpBoard();
  // Action: ready matches go at once, else the hint is tried. GameOver: no further input.
  void SetGameState(GameState state);
  // The host ended the game: input locked, GameOver, OnGameOverExternal.
  void GameOverExternal();

  void OnClickTile(Position p);
  void OnDragTile(Position p, Position direction);

  const TileField& Field() const { return _tileField; }
  TileField& MutableField() { return _tileField; }  // tests and tools set boards
  const Configs& GetConfigs() const { return _configs; }
  GameState State() const { return _gameState; }
  bool IsInputLocked() const { return _isInputLocked; }
  bool HasSelectedTile() const { return _hasSelectedTile; }
  Position SelectedTile() const { return _selectedTile; }
  float ScoreMultiplier() const { return _scoreMultiplier; }
  int32_t ScoreMultiplierLevel() const { return _scoreMultiplierLevel; }
  int32_t MatchesCount() const { return _matchesCount; }

  int32_t GetRandomTile();
  static Position GetCenterPosition(std::vector<Position> group);

 private:
  void SelectTile(Position p);
  void SwapTiles(Position a, Position b);
  void DestroyTiles();
  void DestroyTile(Position p, int32_t level);
  void OnTilesDestroyed();
  void MoveLineDown(int32_t x, int32_t y0);
  void RegenerateTiles();
  void ApplyMapMask();
  void SetRandomTiles();
  void SpawnBombTile(const std::vector<Position>& group);
  void SpawnRocketTile(const std::vector<Position>& group);
  void SpawnSpecial(const std::vector<Position>& group, int32_t value);
  void AddScore(Position p, float points);
  void IncreaseScoreMultiplier();
  void ResetScoreMultiplier();
  void TryShowTutorial();
  void HideTutorial() { _listener.OnHideTutorial(); }
  void Lock() { _isInputLocked = true; }
  void Unlock() { _isInputLocked = false; }
  bool InputAccepted() const { return _gameState == GameState::Action && !_isInputLocked; }
  int32_t GroupSize(Position p) const { return static_cast<int32_t>(_tileField.GetTilesForMatch(p).size()); }

  Configs _configs;
  Games::Core::RandomSource& _random;
  Games::Core::Scheduler& _scheduler;
  Listener& _listener;
  TileField _tileField;
  GameState _gameState = GameState::Start;
  Position _selectedTile;
  bool _hasSelectedTile = false;
  bool _isInputLocked = false;
  float _scoreMultiplier = 1;
  int32_t _scoreMultiplierLevel = 0;
  int32_t _matchesCount = 0;
  bool _isShowGeneralTutorial = false;
  bool _isShowSpecialTutorial = false;
};

}  // namespace Vornek::Quintar::Match3
