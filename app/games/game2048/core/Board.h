// The 2048 board: N x N cells, cell (r, c) = row r from the top, column c from the left, at
// index r * N + c. A line is a row (index 0 at the left) or a column (index 0 at the top) as
// a list of cell indices; a move steps each line one slide or merge at a time. The merge
// flag belongs to the cell: a number that slid out of a cell that merged may merge again.
//
//   Board board(4);
//   auto step = Board::StepTowardsStart(board, board.Rows()[0]);   // one step of a LEFT move
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/games/game2048/core/Game2048Types.h"

namespace Vornek::Quintar::Game2048 {

struct Cell {
  int32_t number = 0;  // 0: empty
  bool mergeThisReturn = false;
};

struct Step {
  bool merged = false;  // false: a slide
  int to = 0;           // the cell that now holds the number
  int from = 0;         // the cell it came from, now empty
  int32_t number = 0;   // what `to` holds now
};

class Board {
 public:
  using Line = std::vector<int>;

  explicit Board(int rowsCount);

  int RowsCount() const { return _rowsCount; }
  Cell& At(int index) { return _cells[static_cast<size_t>(index)]; }
  const Cell& At(int index) const { return _cells[static_cast<size_t>(index)]; }
  Cell& At(int r, int c) { return At(r * _rowsCount + c); }
  const Cell& At(int r, int c) const { return At(r * _rowsCount + c); }
  int Size() const { return static_cast<int>(_cells.size()); }

  const std::vector<Line>& Rows() const { return _rows; }
  const std::vector<Line>& Columns() const { return _columns; }
  // The lines a move in `direction` steps, and whether towards their index 0.
  const std::vector<Line>& LinesOf(MoveDirection direction) const;
  static bool TowardsStart(MoveDirection direction) {
    return direction == MoveDirection::LEFT || direction == MoveDirection::UP;
  }

  // One step of a line: the first merge or slide from the line's start (or end), or none.
  static std::optional<Step> StepTowardsStart(Board& board, const Line& line);
  static std::optional<Step> StepTowardsEnd(Board& board, const Line& line);

  void ResetMergeFlags();
  // An empty cell, or two equal neighbours in a column or a row.
  bool CanMove() const;
  // The empty cells, row by row.
  std::vector<int> EmptyCells() const;

 private:
  int _rowsCount;
  std::vector<Cell> _cells;
  std::vector<Line> _rows;
  std::vector<Line> _columns;
};

}  // namespace Vornek::Quintar::Game2048
