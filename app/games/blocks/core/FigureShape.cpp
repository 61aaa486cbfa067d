#include "app/games/blocks/core/FigureShape.h"

#include <algorithm>
#include <climits>

namespace Vornek::Quintar::Blocks {

FigureShape::FigureShape(std::span<const CellPos> cells) {
  if (cells.empty()) return;
  _empty = false;
  int right = INT_MIN, top = INT_MIN;
  _left = INT_MAX;
  _bottom = INT_MAX;
  for (CellPos c : cells) {
    _left = std::min(_left, c.x);
    _bottom = std::min(_bottom, c.y);
    right = std::max(right, c.x);
    top = std::max(top, c.y);
  }
  _spanX = right - _left + 1;
  _spanY = top - _bottom + 1;
  // Wider or taller than the field: it fits nowhere, and its bits would not fit a board.
  if (_spanX > FIELD_WIDTH || _spanY > FIELD_HEIGHT) return;
  for (CellPos c : cells) _bits |= CellBit(c.x - _left, c.y - _bottom);
  for (int ay = _bottom; ay <= FIELD_HEIGHT - _spanY; ++ay)
    for (int ax = _left; ax <= FIELD_WIDTH - _spanX; ++ax) _anchors |= CellBit(ax, ay);
  if (_anchors != 0) _cornerShift = CellIndex(_left, _bottom);
}

}  // namespace Vornek::Quintar::Blocks
