/*
 * Tests every move of the falling piece against the filled cells and settles the piece once the
 * row below is blocked. Step and CheckTetriminoDown both end in Land, which alone here starts the
 * chain of placing, row deletion and callbacks. The falling piece lives in _current, apart from
 * _cells, until Land writes its blocks. Callbacks run inside these calls, so _current may already
 * be another piece when they return.
 */
#include "app/games/tetris/core/PlayField.h"

#include <utility>

namespace Vornek::Quintar::TetrisEngine {

using TetriminosPiece::Tetrimino;
using TetriminosPiece::TetriminoPtr;

namespace {
template <class F>
void ForEachBlock(const Tetrimino& piece, int rotation, F&& f) {
  for (int row = 0; row < Tetrimino::BLOCK_AREA; ++row)
    for (int column = 0; column < Tetrimino::BLOCK_AREA; ++column)
      if (piece.ValidBlock(rotation, row, column)) f(row, column);
}
}  // namespace

// Filling the queue here lets CreateNewTetrimino take its front without an empty check.
PlayField::PlayField(TetriminoSpawner spawner) : _spawner(std::move(spawner)) {
  for (int i = 0; i < QUEUE_LENGTH; ++i) _next.push_back(_spawner.GetRandomTetrimino());
}

bool PlayField::IsPossibleMovement(int x, int y, const Tetrimino& piece, int rotation) const {
  bool possible = true;
  ForEachBlock(piece, rotation, [&](int row, int column) {
    // The box may stick out of the grid as long as its filled blocks do not: with x = -1 a piece
    // whose column 0 is empty still fits. The bounds test comes first because it guards the index
    // into _cells.
    const int cx = x + column, cy = y + row;
    if (cx < 0 || cx >= Width || cy >= Height) possible = false;
    else if (cy >= 0 && _cells[cx][cy] == FilledSpot) possible = false;  // rows above the grid are open
  });
  return possible;
}

void PlayField::Step() {
  if (!_current) return;
  const auto position = _current->CurrentPosition();
  if (IsPossibleMovement(position.x, position.y + 1, *_current, _current->CurrentRotation()))
    _current->SetCurrentPosition({position.x, position.y + 1});
  else
    Land();
}

// Lands a resting piece but never moves one, unlike Step.
void PlayField::CheckTetriminoDown() {
  if (!_current) return;
  const auto position = _current->CurrentPosition();
  if (!IsPossibleMovement(position.x, position.y + 1, *_current, _current->CurrentRotation())) Land();
}

void PlayField::PlaceTetrimino(const Tetrimino& piece) {
  const auto position = piece.CurrentPosition();
  ForEachBlock(piece, piece.CurrentRotation(), [&](int row, int column) {
    const int x = position.x + column, y = position.y + row;
    if (InBounds(x, y)) _cells[x][y] = FilledSpot;
  });
}

void PlayField::Land() {
  // The callbacks may spawn the next piece: keep the landed one.
  const TetriminoPtr landed = _current;
  PlaceTetrimino(*landed);
  _deletedRows = 0;
  DeletePossibleLines();
  if (OnDestroyLines) OnDestroyLines(landed->CurrentPosition(), _deletedRows);
  // Tested after the rows are gone, so a landing that clears the top row's blocks away does not
  // end the game.
  if (IsGameOver()) {
    if (OnGameOver) OnGameOver();
  } else if (OnCurrentTetriminoReachBottom) {
    OnCurrentTetriminoReachBottom();
  }
}

// Going downwards skips no row, because a deletion shifts only rows already checked. With rows 18
// and 19 full, deleting 18 leaves 19 in place for the next turn.
void PlayField::DeletePossibleLines() {
  for (int y = 0; y < Height; ++y) {
    bool full = true;
    for (int x = 0; x < Width && full; ++x) full = _cells[x][y] == FilledSpot;
    if (!full) continue;
    DeleteLine(y);
    ++_deletedRows;
    if (OnDestroyLine) OnDestroyLine(y);
  }
}

void PlayField::DeleteLine(int row) {
  // Rows above move down one; the top row keeps its content.
  for (int y = row; y > 0; --y)
    for (int x = 0; x < Width; ++x) _cells[x][y] = _cells[x][y - 1];
}

bool PlayField::IsGameOver() const {
  for (int x = 0; x < Width; ++x)
    if (_cells[x][0] == FilledSpot) return true;
  return false;
}

TetriminoPtr PlayField::CreateNewTetrimino() {
  // Pushing before popping keeps the queue at three and never empty.
  _next.push_back(_spawner.GetRandomTetrimino());
  _current = std::move(_next.front());
  _next.pop_front();
  return _current;
}

TetriminoPtr PlayField::RemoveCurrentTetrimino() {
  auto piece = std::move(_current);
  _current = nullptr;
  if (!piece) return piece;
  const auto position = piece->CurrentPosition();
  ForEachBlock(*piece, piece->CurrentRotation(), [&](int row, int column) {
    const int x = position.x + column, y = position.y + row;
    if (InBounds(x, y)) _cells[x][y] = EmptySpot;
  });
  return piece;
}

void PlayField::Reset() {
  _cells = {};
  _current = nullptr;
}

}  // namespace Vornek::Quintar::TetrisEngine
