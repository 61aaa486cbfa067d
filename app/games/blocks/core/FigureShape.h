// A figure's cells as a bit pattern, built once per figure, so that fitting it at a
// position is one AND and finding every position where it fits is one shift and AND
// per cell. An origin is the field position of the figure's own cell (0, 0).
//
//   Board origins = figure.Shape().FittingOrigins(field.Occupied());
//   bool fits = (origins & CellBit(x, y)) != 0;
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/games/blocks/core/Board.h"

namespace Vornek::Quintar::Blocks {

class FigureShape {
 public:
  // No cells: fits anywhere and covers nothing.
  FigureShape() = default;
  // From the figure's cells in its own coordinates (column, row >= 0).
  explicit FigureShape(std::span<const CellPos> cells);

  bool IsEmpty() const { return _empty; }

  // The field cells covered with the origin at (x, y), or none when a cell would lie
  // outside the field.
  std::optional<Board> CellsAt(int x, int y) const {
    if (_empty) return Board{0};
    const int64_t ax = int64_t{x} + _left, ay = int64_t{y} + _bottom;  // any int a caller passes
    if (ax < 0 || ay < 0 || ax + _spanX > FIELD_WIDTH || ay + _spanY > FIELD_HEIGHT) return std::nullopt;
    return _bits << CellIndex(static_cast<int>(ax), static_cast<int>(ay));
  }

  bool FitsAt(Board occupied, int x, int y) const {
    auto cells = CellsAt(x, y);
    return cells && (*cells & occupied) == 0;
  }

  // Every origin in 0..7 x 0..7 at which all cells lie inside the field on cells not
  // in `occupied`, as bit CellIndex(x, y). A figure without cells fits at every origin.
  Board FittingOrigins(Board occupied) const {
    if (_empty) return ALL_CELLS;
    const Board free = ~occupied;
    Board anchors = _anchors;  // positions of the bounding box's corner
    for (Board bits = _bits; bits != 0 && anchors != 0; bits &= bits - 1)
      anchors &= free >> std::countr_zero(bits);
    return anchors >> _cornerShift;
  }

  // The cells covered at an origin taken from FittingOrigins.
  Board CellsAtFittingOrigin(int originIndex) const { return _empty ? 0 : _bits << (originIndex + _cornerShift); }

 private:
  bool _empty = true;
  Board _bits = 0;     // the cells, moved so that their bounding box starts at (0, 0)
  int _left = 0;       // the bounding box's corner in the figure
  int _bottom = 0;
  int _spanX = 0;
  int _spanY = 0;
  int _cornerShift = 0;  // CellIndex(_left, _bottom) when the corner can lie in the field
  Board _anchors = 0;  // corner positions that keep every cell inside, for origins 0..7
};

}  // namespace Vornek::Quintar::Blocks
