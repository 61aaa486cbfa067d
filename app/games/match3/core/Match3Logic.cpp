/*
 * Runs a move as a chain of scheduled steps on one field. A drag, or a click on a cell that may
 * swap with the selected one, reaches SwapTiles; after the swap delay DestroyTiles clears and
 * scores the groups, then OnTilesDestroyed refills the columns and goes back to DestroyTiles while
 * new matches appear. The input lock covers every wait: the step that ends a wait unlocks just
 * before it calls the next method, which locks again if it has work. The multiplier and match
 * count build up along this chain.
 */
#include "app/games/match3/core/Match3Logic.h"

#include <algorithm>
#include <cmath>

namespace Vornek::Quintar::Match3 {

// The comma expression checks the configs before they are moved in, and _configs is initialised
// before _tileField, so a bad set throws before a field is built from it. The three references
// must outlive this object.
Match3Logic::Match3Logic(Configs configs, Games::Core::RandomSource& random, Games::Core::Scheduler& scheduler,
                         Listener& listener)
    : _configs((CheckConfigs(configs.tilesConfig, configs.mapsConfig, configs.scoresConfig), std::move(configs))),
      _random(random),
      _scheduler(scheduler),
      _listener(listener),
      _tileField(_configs.mapsConfig, _configs.tilesConfig) {
  ResetScoreMultiplier();
}

void Match3Logic::SetUpBoard() {
  ApplyMapMask();
  SetRandomTiles();
}

// blocksData runs column by column, each from the top down: with height 8, index 10 is x = 10 / 8
// = 1, y = 7 - 10 % 8 = 5. Emptied cells are not reported, since SetRandomTiles then fills and
// reports them.
void Match3Logic::ApplyMapMask() {
  const auto& maps = _configs.mapsConfig.maps;
  const MapData& map = maps[_random.Below(maps.size())];
  const int32_t height = _tileField.Size().y;
  for (size_t i = 0; i < map.blocksData.size(); ++i) {
    const Position p{static_cast<int32_t>(i) / height, height - 1 - static_cast<int32_t>(i) % height};
    if (map.blocksData[i] == 0) {
      _tileField.SetValue(p, _configs.tilesConfig.lockedTileData.value);
      _listener.OnTileValueChanged(p, _configs.tilesConfig.lockedTileData.value);
    } else if (map.blocksData[i] == 1) {
      _tileField.SetValue(p, _configs.tilesConfig.emptyTileData.value);
    }
  }
}

void Match3Logic::SetRandomTiles() {
  const Position size = _tileField.Size();
  for (int32_t x = 0; x < size.x; ++x)
    for (int32_t y = 0; y < size.y; ++y) {
      if (_tileField.IsLocked({x, y})) continue;
      const int32_t value = GetRandomTile();
      _tileField.SetValue({x, y}, value);
      _listener.OnTileValueChanged({x, y}, value);
    }
}

// Picks by weight; the chances need not add up to 1. With chances 1, 1, 2 and a draw of 0.6, r =
// 2.4 passes the first two (1.4, then 0.4) and takes the third.
int32_t Match3Logic::GetRandomTile() {
  const auto& tiles = _configs.tilesConfig.tilesData;
  float total = 0;
  for (const auto& tile : tiles) total += tile.dropChance;
  float r = _random.Unit() * total;
  for (const auto& tile : tiles) {
    if (r <= tile.dropChance) return tile.value;
    r -= tile.dropChance;
  }
  // Reached if rounding leaves r just above the last chance.
  return 1;
}

void Match3Logic::SetGameState(GameState state) {
  if (_gameState == state) return;
  _gameState = state;
  if (state != GameState::Action) return;
  // The board is drawn cell by cell with no check for matches, so it can start with some; they are
  // cleared and scored here.
  if (!_tileField.GetAllReadyMatchTiles().empty())
    DestroyTiles();
  else
    TryShowTutorial();
}

void Match3Logic::GameOverExternal() {
  // A step already scheduled can still unlock, so it is the state that keeps input out from here
  // on.
  Lock();
  _gameState = GameState::GameOver;
  _listener.OnGameOverExternal();
}

void Match3Logic::OnClickTile(Position p) {
  if (!InputAccepted() || !_tileField.IsCanSelectTile(p)) return;
  if (_hasSelectedTile && _tileField.IsAllowSwipeTiles(_selectedTile, p))
    SwapTiles(_selectedTile, p);
  else
    SelectTile(p);
}

void Match3Logic::OnDragTile(Position p, Position direction) {
  if (!InputAccepted()) return;
  if (_tileField.IsAllowSwipeTiles(p, p + direction)) SwapTiles(p, p + direction);
}

void Match3Logic::SelectTile(Position p) {
  _selectedTile = p;
  _hasSelectedTile = true;
}

void Match3Logic::SwapTiles(Position a, Position b) {
  Lock();
  HideTutorial();
  // Swapped first because the groups are judged with the tiles in their new places; without a
  // group of 3 or a special, the swap is undone.
  _tileField.SwapValues(a, b);
  const bool success = GroupSize(a) > 2 || GroupSize(b) > 2 || _tileField.IsSpecial(a) || _tileField.IsSpecial(b);
  if (!success) _tileField.SwapValues(a, b);
  // Both cleared: a selection left behind would pair the next click with (0, 0).
  _selectedTile = {0, 0};
  _hasSelectedTile = false;

  // Read after any undo, so a failed swap reports the tiles' old values and a successful one the
  // new.
  const int32_t va = _tileField.GetValue(a), vb = _tileField.GetValue(b);
  if (!success) {
    _listener.OnTilesSwapFail(a, va, b, vb);
    _listener.CallHaptic(Haptic::RigidImpact);
    _scheduler.After(TilesSwapDuration, [this] {
      Unlock();
      DestroyTiles();
    });
    return;
  }
  _listener.OnTilesSwapSuccess(a, va, b, vb);
  _listener.CallHaptic(Haptic::RigidImpact);
  _scheduler.After(TilesSwapDuration, [this, a, b] {
    if (_tileField.IsSpecial(a) || _tileField.IsSpecial(b)) {
      if (_tileField.IsSpecial(a)) DestroyTile(a, 0);
      // Asked only now, as the blast from a may already have cleared b.
      if (_tileField.IsSpecial(b)) DestroyTile(b, 0);
      _scheduler.After(SpawnNewTilesDelay, [this] {
        Unlock();
        OnTilesDestroyed();
      });
      return;
    }
    Unlock();
    DestroyTiles();
  });
}

void Match3Logic::DestroyTiles() {
  if (_gameState != GameState::Action) return;
  Lock();
  const std::vector<Position> ready = _tileField.GetAllReadyMatchTiles();
  if (ready.empty()) {
    Unlock();
    return;
  }
  const auto& scores = _configs.scoresConfig;
  std::vector<Position> destroyed;
  for (Position p : ready) {
    // Looked up on the live field, since an earlier round may have cleared part of this group; a
    // rest under 3 is not scored.
    const std::vector<Position> group = _tileField.GetTilesForMatch(p);
    if (group.size() < 3) continue;
    for (Position q : group) {
      if (std::find(destroyed.begin(), destroyed.end(), q) != destroyed.end()) continue;
      destroyed.push_back(q);
      DestroyTile(q, 0);
    }
    // Indexed by group size, the last entry serving all larger groups: with six entries, a group
    // of 4 reads entry 4 and one of 8 reads entry 5.
    const size_t index = std::min(group.size(), scores.matchScores.size() - 1);
    AddScore(GetCenterPosition(group), _scoreMultiplier * static_cast<float>(scores.matchScores[index]));
    if (group.size() >= 5) {
      // Must come before the refill below (0.1 s against 0.135 s): the special then falls with its
      // column instead of overwriting a tile that has dropped in.
      _scheduler.After(SpawnSpecialDelay, [this, group] { SpawnBombTile(group); });
    } else if (group.size() == 4) {
      _scheduler.After(SpawnSpecialDelay, [this, group] { SpawnRocketTile(group); });
    } else {
      // Raised after scoring, so it counts from the next match on. Groups of 4 or more raise
      // nothing here; their special does when it goes off.
      IncreaseScoreMultiplier();
      ++_matchesCount;
    }
  }
  _scheduler.After(SpawnNewTilesDelay, [this] {
    Unlock();
    OnTilesDestroyed();
  });
}

// Gives the member nearest the mean, the earlier one on a tie: for x = 1, 2, 3, 4 in a row the
// mean is 2.5, and 2 wins over 3.
Position Match3Logic::GetCenterPosition(std::vector<Position> group) {
  if (group.empty()) return {};
  float sx = 0, sy = 0;
  for (Position p : group) {
    sx += static_cast<float>(p.x);
    sy += static_cast<float>(p.y);
  }
  const float cx = sx / static_cast<float>(group.size()), cy = sy / static_cast<float>(group.size());
  auto distance = [cx, cy](Position p) {
    return std::hypot(static_cast<float>(p.x) - cx, static_cast<float>(p.y) - cy);
  };
  std::stable_sort(group.begin(), group.end(), [&](Position a, Position b) { return distance(a) < distance(b); });
  return group.front();
}

void Match3Logic::SpawnSpecial(const std::vector<Position>& group, int32_t value) {
  const Position centre = GetCenterPosition(group);
  _tileField.SetValue(centre, value);
  _listener.OnTileValueChanged(centre, value);
  _listener.OnSpawnSpecial();
}

void Match3Logic::SpawnBombTile(const std::vector<Position>& group) {
  SpawnSpecial(group, _configs.tilesConfig.bombData.value);
}

void Match3Logic::SpawnRocketTile(const std::vector<Position>& group) {
  const auto& tiles = _configs.tilesConfig;
  SpawnSpecial(group,
               _random.Below(2) == 0 ? tiles.verticalRocketTileData.value : tiles.horizontalRocketTileData.value);
}

void Match3Logic::DestroyTile(Position p, int32_t level) {
  const auto& tiles = _configs.tilesConfig;
  const int32_t value = _tileField.GetValue(p);
  int32_t score = _configs.scoresConfig.destroyBySpecialScores;
  // Cleared before the blast spreads, which ends the recursion: another special reaching p finds 0
  // there and cannot set it off again.
  _tileField.SetValue(p, 0);
  _listener.OnTileDestroyed(p, 0);
  _listener.CallHaptic(Haptic::RigidImpact);

  std::vector<Position> affected;
  if (value == tiles.bombData.value) {
    IncreaseScoreMultiplier();
    ++_matchesCount;
    _listener.CallHaptic(Haptic::Warning);
    _listener.OnBombExplode();
    affected = _tileField.GetTilesInRange(p, BombRange);
  } else if (value == tiles.horizontalRocketTileData.value || value == tiles.verticalRocketTileData.value) {
    const bool horizontal = value == tiles.horizontalRocketTileData.value;
    IncreaseScoreMultiplier();
    ++_matchesCount;
    if (horizontal)
      _listener.OnTileLaunchHorizontalRockets(p, 0);
    else
      _listener.OnTileLaunchVerticalRockets(p, 0);
    _listener.CallHaptic(Haptic::Warning);
    _listener.OnRocketLaunch();
    affected = horizontal ? _tileField.GetTilesInLine(p) : _tileField.GetTilesInColumn(p);
  } else {
    return;
  }
  // The list is fixed before any of it goes: a cell a chained special cleared counts again.
  for (Position q : affected) {
    if (q == p) continue;
    _listener.OnTileExploded(q, 0);
    score += _configs.scoresConfig.destroyBySpecialScores;
    DestroyTile(q, level + 1);
  }
  // With 10 points a cell and 12 other cells hit this adds 10 + 12 * 10 = 130, without the
  // multiplier; chained specials add their own totals. An ordinary tile returned above, unscored.
  AddScore(p, static_cast<float>(score));
}

void Match3Logic::AddScore(Position p, float points) { _listener.OnAddScore(p, static_cast<int32_t>(points)); }

void Match3Logic::IncreaseScoreMultiplier() {
  const auto& multipliers = _configs.scoresConfig.matchMultipliers;
  if (_scoreMultiplierLevel < static_cast<int32_t>(multipliers.size()) - 1) ++_scoreMultiplierLevel;
  _scoreMultiplier = multipliers[static_cast<size_t>(_scoreMultiplierLevel)];
}

void Match3Logic::ResetScoreMultiplier() {
  _scoreMultiplierLevel = 0;
  _scoreMultiplier = _configs.scoresConfig.matchMultipliers[0];
}

void Match3Logic::OnTilesDestroyed() {
  Lock();
  const Position size = _tileField.Size();
  for (int32_t x = 0; x < size.x; ++x)
    for (int32_t y = 0; y < size.y; ++y)
      if (_tileField.IsEmpty({x, y})) MoveLineDown(x, y);

  if (!_tileField.GetAllReadyMatchTiles().empty()) {
    _scheduler.After(DestroyDelay, [this] {
      Unlock();
      DestroyTiles();
    });
    return;
  }
  Unlock();
  if (_tileField.GetAllPossibleMatchTiles().size() < 2) {
    RegenerateTiles();
    return;
  }
  if (_matchesCount > 1) _listener.OnManyMatches(_matchesCount);
  ResetScoreMultiplier();
  TryShowTutorial();
  _matchesCount = 0;
}

// Fills column x from y0 to the top, `ahead` being the distance up to the next source. In a column
// of height 3 holding empty, A, B from the bottom, A drops to 0, B to 1, and cell 2 gets a new
// tile reported as coming from y = 3.
void Match3Logic::MoveLineDown(int32_t x, int32_t y0) {
  if (_gameState != GameState::Action) return;
  const int32_t height = _tileField.Size().y;
  int32_t ahead = 0;
  for (int32_t y = y0; y < height;) {
    const Position c{x, y};
    if (_tileField.IsLocked(c)) {
      ++y;
      continue;
    }
    const Position source{x, y + ahead};
    if (source.y >= height) {
      const int32_t value = GetRandomTile();
      _tileField.SetValue(c, value);
      _listener.OnTileValueChanged(c, value);
      _listener.OnTileMoveFrom(c, value, source, value);
      ++y;
      continue;
    }
    if (_tileField.IsLockedOrEmpty(source)) {
      ++ahead;
      continue;
    }
    const int32_t value = _tileField.GetValue(source);
    _tileField.SetValue(c, value);
    _listener.OnTileValueChanged(c, value);
    _listener.OnTileMoveFrom(c, value, source, value);
    _tileField.SetValue(source, 0);
    _listener.OnTileValueChanged(source, 0);
    // The next cell up is locked or empty by now, so its search starts one above it.
    ahead = 1;
    ++y;
  }
}

void Match3Logic::RegenerateTiles() {
  Lock();
  SetRandomTiles();
  _listener.OnRegeneration();
  _scheduler.After(RegenerationDelay, [this] {
    Unlock();
    DestroyTiles();
  });
}

// Each hint is shown once. Its flag is set only when a pair was found, so a board without one
// leaves it for a later settled board, and the special hint waits for the general one.
void Match3Logic::TryShowTutorial() {
  if (!_isShowGeneralTutorial) {
    const auto pairs = _tileField.GetTutorialAllPossibleMatches();
    if (pairs.empty()) return;
    const auto& pair = pairs[_random.Below(pairs.size())];
    _listener.OnShowTutorial(pair.first, pair.second);
    _isShowGeneralTutorial = true;
  }
  if (!_isShowSpecialTutorial) {
    const auto pairs = _tileField.GetTutorialAllPossibleSpecialMatches();
    if (pairs.empty()) return;
    const auto& pair = pairs[_random.Below(pairs.size())];
    _listener.OnShowTutorial(pair.first, pair.second);
    _isShowSpecialTutorial = true;
  }
}

}  // namespace Vornek::Quintar::Match3
