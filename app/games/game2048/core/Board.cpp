/*
 * Holds the grid as one flat array and plays a move as single steps on lists of cell indices. A
 * caller repeats the step function on a line until it returns none, and each step reports what
 * changed. Merge flags last until ResetMergeFlags, so they have to be cleared between moves.
 */
#include "app/games/game2048/core/Board.h"

namespace Vornek::Quintar::Game2048 {
namespace {

// Pairs cell a = line[i] with b = line[i + next], the merge or slide moving b into a.
std::optional<Step> TryPair(Board& board, int ia, int ib) {
  Cell& a = board.At(ia);
  Cell& b = board.At(ib);
  // The flags allow one merge per cell and move: 2 2 4 becomes 4 0 4, then 4 4 0, and stops there
  // instead of reaching 8.
  if (a.number != 0 && b.number == a.number && !a.mergeThisReturn && !b.mergeThisReturn) {
    a.number *= 2;
    b.number = 0;
    a.mergeThisReturn = true;
    return Step{true, ia, ib, a.number};
  }
  if (a.number == 0 && b.number != 0) {
    a.number = b.number;
    b.number = 0;
    return Step{false, ia, ib, a.number};
  }
  return std::nullopt;
}

}  // namespace

Board::Board(int rowsCount) : _rowsCount(rowsCount > 0 ? rowsCount : 1) {
  _cells.resize(static_cast<size_t>(_rowsCount * _rowsCount));
  for (int r = 0; r < _rowsCount; ++r) {
    Line row, column;
    for (int i = 0; i < _rowsCount; ++i) {
      // For N = 4 and r = 1 the row is 4, 5, 6, 7 and the column 1, 5, 9, 13.
      row.push_back(r * _rowsCount + i);
      column.push_back(i * _rowsCount + r);
    }
    _rows.push_back(row);
    _columns.push_back(column);
  }
}

const std::vector<Board::Line>& Board::LinesOf(MoveDirection direction) const {
  return direction == MoveDirection::LEFT || direction == MoveDirection::RIGHT ? _rows : _columns;
}

std::optional<Step> Board::StepTowardsStart(Board& board, const Line& line) {
  for (size_t i = 0; i + 1 < line.size(); ++i)
    if (auto step = TryPair(board, line[i], line[i + 1])) return step;
  return std::nullopt;
}

std::optional<Step> Board::StepTowardsEnd(Board& board, const Line& line) {
  // The test runs before the decrement, so four cells give i = 3, 2, 1 and i - 1 stays in range.
  for (size_t i = line.size(); i-- > 1;)
    if (auto step = TryPair(board, line[i], line[i - 1])) return step;
  return std::nullopt;
}

void Board::ResetMergeFlags() {
  for (Cell& cell : _cells) cell.mergeThisReturn = false;
}

bool Board::CanMove() const {
  // Past this loop no cell is empty, so equal neighbours below are real numbers that can merge.
  for (const Cell& cell : _cells)
    if (cell.number == 0) return true;
  for (int c = 0; c < _rowsCount; ++c)
    for (int r = 0; r + 1 < _rowsCount; ++r)
      if (At(r, c).number == At(r + 1, c).number) return true;
  for (int r = 0; r < _rowsCount; ++r)
    for (int c = 0; c + 1 < _rowsCount; ++c)
      if (At(r, c).number == At(r, c + 1).number) return true;
  return false;
}

std::vector<int> Board::EmptyCells() const {
  std::vector<int> empty;
  for (int i = 0; i < Size(); ++i)
    if (_cells[static_cast<size_t>(i)].number == 0) empty.push_back(i);
  return empty;
}

}  // namespace Vornek::Quintar::Game2048
