// The 10 x 20 grid, the falling piece and the queue of the next three. Landing a piece
// fills its cells, deletes full rows (each reported, top to bottom), reports the landing
// with the number of rows, then either the game over (a block in the top row) or that the
// next piece may come.
//
//   PlayField field(spawner);
//   field.OnGameOver = [&] { ... };
//   field.CreateNewTetrimino();   // the current piece, the queue refilled to three
//   field.Step();                 // gravity: one row down or land
#pragma once

#include <array>
#include <deque>
#include <functional>

#include "app/games/tetris/core/TetriminoSpawner.h"

namespace Vornek::Quintar::TetrisEngine {

class PlayField {
 public:
  static constexpr int Width = 10;
  static constexpr int Height = 20;
  static constexpr int QUEUE_LENGTH = 3;
  enum SpotState : int { EmptySpot = 0, FilledSpot = 1 };
  using Cells = std::array<std::array<int, Height>, Width>;  // [x][y]

  // Queues three pieces.
  explicit PlayField(TetriminoSpawner spawner);

  std::function<void()> OnCurrentTetriminoReachBottom;
  std::function<void()> OnGameOver;
  std::function<void(int row)> OnDestroyLine;
  std::function<void(Vector2Int position, int rows)> OnDestroyLines;

  bool IsPossibleMovement(int x, int y, const TetriminosPiece::Tetrimino& piece, int rotation) const;
  void Step();
  void CheckTetriminoDown();
  void PlaceTetrimino(const TetriminosPiece::Tetrimino& piece);
  void DeletePossibleLines();
  void DeleteLine(int row);
  bool IsGameOver() const;
  bool IsFreeBlock(int x, int y) const { return InBounds(x, y) && _cells[x][y] == EmptySpot; }
  static bool InBounds(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }
  // Appends a new piece to the queue and makes the queue's head current.
  TetriminosPiece::TetriminoPtr CreateNewTetrimino();
  // Makes a held piece current again.
  void CreateHoldedTetrimino(TetriminosPiece::TetriminoPtr piece) { _current = std::move(piece); }
  // Takes the current piece off the field, clearing any grid cell under its blocks.
  TetriminosPiece::TetriminoPtr RemoveCurrentTetrimino();
  // An empty grid and no current piece; the queue stays.
  void Reset();

  const TetriminosPiece::TetriminoPtr& CurrentTetrimino() const { return _current; }
  const std::deque<TetriminosPiece::TetriminoPtr>& NextTetriminos() const { return _next; }
  const Cells& PlayFieldCells() const { return _cells; }

 private:
  void Land();

  Cells _cells{};
  TetriminosPiece::TetriminoPtr _current;
  std::deque<TetriminosPiece::TetriminoPtr> _next;
  TetriminoSpawner _spawner;
  int _deletedRows = 0;
};

}  // namespace Vornek::Quintar::TetrisEngine
