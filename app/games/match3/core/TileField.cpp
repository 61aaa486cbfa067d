/*
 * Keeps the grid as one flat array, column after column, and answers the match and swap queries on
 * it. Matches come from a flood over equal neighbours that collects straight runs; the swap
 * searches try a swap in place, ask for matches at both ends and undo it, which is why they are
 * not const. Reading a cell does no bounds check, so a query that steps to a neighbour tests
 * InBounds first, directly or through IsCanSelectTile.
 */
#include "app/games/match3/core/TileField.h"

#include <algorithm>
#include <cstdlib>

namespace Vornek::Quintar::Match3 {
namespace {

bool Contains(const std::vector<Position>& list, Position p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

void AddOnce(std::vector<Position>& list, Position p) {
  if (!Contains(list, p)) list.push_back(p);
}

// This order, with the scan by x then y, fixes the order of the listed swaps: from (0, 0) the swap
// to the right comes before the one upward.
constexpr Position NEIGHBOURS[] = {LEFT, RIGHT, DOWN, UP};

}  // namespace

// _tileValues is sized from _fieldSize, which must therefore stay declared before it. A negative
// side counts as 0 and gives a grid without cells.
TileField::TileField(const MapsConfig& mapsConfig, const TilesConfig& tilesConfig)
    : _fieldSize(mapsConfig.fieldSize),
      _mapsConfig(mapsConfig),
      _tilesConfig(tilesConfig),
      _tileValues(static_cast<size_t>(std::max(0, _fieldSize.x)) * static_cast<size_t>(std::max(0, _fieldSize.y)), 0) {}

void TileField::SwapValues(Position a, Position b) { std::swap(_tileValues[Index(a)], _tileValues[Index(b)]); }

bool TileField::IsSpecialValue(int32_t value) const {
  return value == _tilesConfig.bombData.value || value == _tilesConfig.horizontalRocketTileData.value ||
         value == _tilesConfig.verticalRocketTileData.value;
}

bool TileField::IsSpecial(Position p) const { return IsSpecialValue(GetValue(p)); }

// A diagonal step (dx 1, dy 1) and a cell paired with itself (0, 0) are both refused.
bool TileField::IsAllowSwipeTiles(Position a, Position b) const {
  if (!IsCanSelectTile(a) || !IsCanSelectTile(b)) return false;
  const int32_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return (dx == 1 && dy == 0) || (dx == 0 && dy == 1);
}

// Each visited cell is tested as the middle of a run: with equal tiles on both sides, all three
// join the result. A row of four equal tiles has two such middles, whose overlapping triples
// AddOnce merges into four cells. The visited list ends the recursion, since neighbours lead back
// to each other.
void TileField::AddTilesForMatch(Position p, int32_t value, std::vector<Position>& visited,
                                 std::vector<Position>& result) const {
  if (!IsSuitableForMatch(p, value) || Contains(visited, p)) return;
  visited.push_back(p);
  for (auto [first, second] : {std::pair{LEFT, RIGHT}, std::pair{UP, DOWN}}) {
    const bool a = IsSuitableForMatch(p + first, value);
    if (a) AddTilesForMatch(p + first, value, visited, result);
    const bool b = IsSuitableForMatch(p + second, value);
    if (b) AddTilesForMatch(p + second, value, visited, result);
    if (a && b) {
      AddOnce(result, p);
      AddOnce(result, p + first);
      AddOnce(result, p + second);
    }
  }
}

// The flood also follows equal tiles that are in no run, so the result can hold a run that p only
// touches and leave p itself out. Out of bounds, locked and empty cells give an empty list.
std::vector<Position> TileField::GetTilesForMatch(Position p) const {
  std::vector<Position> visited, result;
  if (InBounds(p)) AddTilesForMatch(p, GetValue(p), visited, result);
  return result;
}

std::vector<Position> TileField::GetAllReadyMatchTiles() const {
  std::vector<Position> ready;
  for (int32_t x = 0; x < _fieldSize.x; ++x)
    for (int32_t y = 0; y < _fieldSize.y; ++y)
      if (!IsLockedOrEmpty({x, y}) && GetTilesForMatch({x, y}).size() > 2) ready.push_back({x, y});
  return ready;
}

// The second swap puts the grid back, so callers can go on scanning it. Both ends are asked
// because either tile may complete a run at its new place.
bool TileField::SwapMatches(Position p, Position n) {
  SwapValues(p, n);
  const bool matches = GetTilesForMatch(p).size() >= 3 || GetTilesForMatch(n).size() >= 3;
  SwapValues(p, n);
  return matches;
}

// Calls f twice for a pair of neighbours, as (p, n) and later as (n, p); a caller that wants it
// once drops the reverse itself.
template <class F>
void TileField::ForEachNeighbourSwap(F&& f) {
  for (int32_t x = 0; x < _fieldSize.x; ++x)
    for (int32_t y = 0; y < _fieldSize.y; ++y) {
      const Position p{x, y};
      if (IsLockedOrEmpty(p)) continue;
      for (Position d : NEIGHBOURS) {
        const Position n = p + d;
        if (InBounds(n) && !IsLockedOrEmpty(n)) f(p, n);
      }
    }
}

// Gives a flat list of cells, not pairs. Cells already listed are skipped as start and as partner,
// so not all matching swaps are tried; that n is not listed yet is known from the test above its
// push_back.
std::vector<Position> TileField::GetAllPossibleMatchTiles() {
  std::vector<Position> listed;
  for (int32_t x = 0; x < _fieldSize.x; ++x)
    for (int32_t y = 0; y < _fieldSize.y; ++y) {
      const Position p{x, y};
      if (Contains(listed, p) || IsLockedOrEmpty(p)) continue;
      for (Position d : NEIGHBOURS) {
        const Position n = p + d;
        if (!InBounds(n) || Contains(listed, n) || IsLockedOrEmpty(n)) continue;
        if (!SwapMatches(p, n)) continue;
        AddOnce(listed, p);
        listed.push_back(n);
      }
    }
  return listed;
}

std::vector<TileField::Pair> TileField::GetTutorialAllPossibleMatches() {
  std::vector<Pair> pairs;
  ForEachNeighbourSwap([&](Position p, Position n) {
    if (std::find(pairs.begin(), pairs.end(), Pair{n, p}) != pairs.end()) return;
    if (SwapMatches(p, n)) pairs.emplace_back(p, n);
  });
  return pairs;
}

// No trial swap here: a special pairs with any selectable neighbour, and stands first in the pair.
// Two specials side by side give one pair.
std::vector<TileField::Pair> TileField::GetTutorialAllPossibleSpecialMatches() const {
  std::vector<Pair> pairs;
  for (int32_t x = 0; x < _fieldSize.x; ++x)
    for (int32_t y = 0; y < _fieldSize.y; ++y) {
      const Position p{x, y};
      if (!IsSpecial(p)) continue;
      for (Position d : NEIGHBOURS) {
        const Position n = p + d;
        if (!InBounds(n) || IsLockedOrEmpty(n)) continue;
        if (std::find(pairs.begin(), pairs.end(), Pair{n, p}) == pairs.end()) pairs.emplace_back(p, n);
      }
    }
  return pairs;
}

// Range 2 around (0, 0) scans -2 to 2 on both axes, and IsCanSelectTile drops the cells outside
// the grid before their value is read.
std::vector<Position> TileField::GetTilesInRange(Position p, int32_t range) const {
  std::vector<Position> tiles{p};
  if (range < 2) return tiles;
  for (int32_t x = p.x - range; x <= p.x + range; ++x)
    for (int32_t y = p.y - range; y <= p.y + range; ++y)
      if (IsCanSelectTile({x, y})) tiles.push_back({x, y});
  return tiles;
}

std::vector<Position> TileField::GetTilesInLine(Position p) const {
  std::vector<Position> tiles{p};
  for (int32_t x = 0; x < _fieldSize.x; ++x)
    if (IsCanSelectTile({x, p.y})) tiles.push_back({x, p.y});
  return tiles;
}

std::vector<Position> TileField::GetTilesInColumn(Position p) const {
  std::vector<Position> tiles{p};
  for (int32_t y = 0; y < _fieldSize.y; ++y)
    if (IsCanSelectTile({p.x, y})) tiles.push_back({p.x, y});
  return tiles;
}

}  // namespace Vornek::Quintar::Match3
