// A piece: its four rotations in a 5 x 5 box, where its box sits on the grid, and the
// listeners its view sets. Pieces are shared by pointer between the field's queue, the
// hold slot and the views, and compare by identity.
//
//   auto piece = Tetrimino::Build(specs);           // throws TetrisSettingsError on a bad layout
//   piece->SetCurrentPosition({3, 0});              // tells the view unless locked
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/games/tetris/core/TetrisTypes.h"

namespace Vornek::Quintar::TetrisEngine::TetriminosPiece {

// One entry of the settings' piece list.
struct TetriminoSpecs {
  std::string name;
  std::string block;  // sprite key, set by the game from its own sprite list
  TrailColor trailStartColor;
  TrailColor trailEndColor;
  std::vector<int> serializedBlockPositions;  // 4 rotations x 5 rows x 5 columns of 0 or 1
  std::vector<Vector2Int> initialPosition;    // spawn offset; only the first is used
};

class Tetrimino {
 public:
  static constexpr int BLOCK_AREA = 5;
  static constexpr int BLOCK_ROTATIONS = 4;
  using Layout = std::array<std::array<std::array<int, BLOCK_AREA>, BLOCK_AREA>, BLOCK_ROTATIONS>;

  // Checks the layout: exactly 100 values, each 0 or 1.
  static std::shared_ptr<Tetrimino> Build(const TetriminoSpecs& specs);

  std::string name;
  std::string block;
  TrailColor trailStartColor;
  TrailColor tarilEndColor;
  Layout blockPositions{};
  std::vector<Vector2Int> initialPosition;
  bool isLocked = false;

  // The view's listeners: one for position (a new one replaces the old), any for rotation.
  std::function<void()> OnChangePosition;
  std::vector<std::function<void()>> OnChangeRotation;

  Vector2Int CurrentPosition() const { return _currentPosition; }
  void SetCurrentPosition(Vector2Int position);
  int CurrentRotation() const { return _currentRotation; }
  void SetCurrentRotation(int rotation);

  int NextRotation() const { return _currentRotation == 3 ? 0 : _currentRotation + 1; }
  int PreviousRotation() const { return _currentRotation == 0 ? 3 : _currentRotation - 1; }
  int GetBlockType(int rotation, int row, int column) const { return blockPositions[rotation][row][column]; }
  bool ValidBlock(int rotation, int row, int column) const { return GetBlockType(rotation, row, column) != 0; }
  // The spawn offset of a rotation; (0, 0) when the settings give none for it.
  Vector2Int GetInitialPosition(int rotation) const;

 private:
  Vector2Int _currentPosition;
  int _currentRotation = 0;
};

using TetriminoPtr = std::shared_ptr<Tetrimino>;

}  // namespace Vornek::Quintar::TetrisEngine::TetriminosPiece
