// The Match3 grid: one value per cell, width x height, and the queries the rules ask of it:
// which cells a match destroys, which swaps would match, and the areas a special clears.
// Cells start at 0 (empty). Locked, empty and special cells are told by the tile config's
// values.
//
//   TileField field(mapsConfig, tilesConfig);
//   field.SetValue({0, 0}, 3);
//   std::vector<Position> group = field.GetTilesForMatch({0, 0});   // 3 or more: a match
#pragma once

#include <utility>
#include <vector>

#include "app/games/match3/core/Match3Types.h"

namespace Vornek::Quintar::Match3 {

class TileField {
 public:
  using Pair = std::pair<Position, Position>;

  TileField(const MapsConfig& mapsConfig, const TilesConfig& tilesConfig);

  Position Size() const { return _fieldSize; }
  int32_t GetValue(Position p) const { return _tileValues[Index(p)]; }
  int32_t GetValue(int32_t x, int32_t y) const { return GetValue({x, y}); }
  void SetValue(Position p, int32_t value) { _tileValues[Index(p)] = value; }
  void SetValue(int32_t x, int32_t y, int32_t value) { SetValue({x, y}, value); }
  void SwapValues(Position a, Position b);

  bool InBounds(Position p) const { return p.x >= 0 && p.y >= 0 && p.x < _fieldSize.x && p.y < _fieldSize.y; }
  bool IsLocked(Position p) const { return GetValue(p) == _tilesConfig.lockedTileData.value; }
  bool IsEmpty(Position p) const { return GetValue(p) == _tilesConfig.emptyTileData.value; }
  bool IsLockedOrEmpty(Position p) const { return IsLocked(p) || IsEmpty(p); }
  bool IsSpecial(Position p) const;
  bool IsSpecialValue(int32_t value) const;
  // In bounds and neither locked nor empty.
  bool IsCanSelectTile(Position p) const { return InBounds(p) && !IsLockedOrEmpty(p); }
  // Both selectable and next to each other (one coordinate differs by exactly 1).
  bool IsAllowSwipeTiles(Position a, Position b) const;
  bool IsSuitableForMatch(Position p, int32_t value) const { return IsCanSelectTile(p) && GetValue(p) == value; }

  // Every straight run of three or more within the area of equal tiles around p, each tile
  // once; fewer than three: no match.
  std::vector<Position> GetTilesForMatch(Position p) const;
  // Every cell (by x, then y) that is in a match now.
  std::vector<Position> GetAllReadyMatchTiles() const;
  // The cells of the swaps that would match (fewer than two: no move is left).
  std::vector<Position> GetAllPossibleMatchTiles();
  // Each swap that would match, once; and each special with each of its neighbours.
  std::vector<Pair> GetTutorialAllPossibleMatches();
  std::vector<Pair> GetTutorialAllPossibleSpecialMatches() const;

  // p, then the cells a special clears (selectable ones only; p may come again).
  std::vector<Position> GetTilesInRange(Position p, int32_t range) const;  // a square of side 2 range + 1
  std::vector<Position> GetTilesInLine(Position p) const;                  // p's row
  std::vector<Position> GetTilesInColumn(Position p) const;                // p's column

 private:
  size_t Index(Position p) const {
    return static_cast<size_t>(p.x) * static_cast<size_t>(_fieldSize.y) + static_cast<size_t>(p.y);
  }
  void AddTilesForMatch(Position p, int32_t value, std::vector<Position>& visited, std::vector<Position>& result) const;
  bool SwapMatches(Position p, Position n);
  template <class F>
  void ForEachNeighbourSwap(F&& f);

  Position _fieldSize;
  MapsConfig _mapsConfig;
  TilesConfig _tilesConfig;
  std::vector<int32_t> _tileValues;
};

}  // namespace Vornek::Quintar::Match3
