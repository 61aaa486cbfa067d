/*
 * Turns a settings entry into a checked piece and tells listeners when the piece moves or turns.
 * Build validates the layout while copying it, so a bad entry throws before any piece is returned.
 */
#include "app/games/tetris/core/Tetrimino.h"

#include <string>

namespace Vornek::Quintar::TetrisEngine::TetriminosPiece {

namespace {
constexpr int LAYOUT_SIZE = Tetrimino::BLOCK_ROTATIONS * Tetrimino::BLOCK_AREA * Tetrimino::BLOCK_AREA;
}

std::shared_ptr<Tetrimino> Tetrimino::Build(const TetriminoSpecs& specs) {
  const auto& values = specs.serializedBlockPositions;
  // The size must be 4 x 5 x 5 = 100 before the loops below index without a bounds check.
  if (values.size() != LAYOUT_SIZE)
    throw TetrisSettingsError("The layout of piece " + specs.name + " is wrong in Json file. It must have " +
                              std::to_string(BLOCK_ROTATIONS) + " rotations of " + std::to_string(BLOCK_AREA) + "x" +
                              std::to_string(BLOCK_AREA) + " grid.");
  auto piece = std::make_shared<Tetrimino>();
  size_t index = 0;
  for (auto& rotation : piece->blockPositions)
    for (auto& row : rotation)
      for (auto& cell : row) {
        // Values run by rotation, then row, then column: rotation 1, row 2, column 3 reads index
        // 25 + 10 + 3 = 38.
        const int value = values[index++];
        if (value != 0 && value != 1)
          throw TetrisSettingsError("The layout of piece " + specs.name + " is wrong in Json file. It contains '" +
                                    std::to_string(value) + "' when only 0s and 1s are supported.");
        cell = value;
      }
  piece->name = specs.name;
  piece->block = specs.block;
  piece->trailStartColor = specs.trailStartColor;
  piece->tarilEndColor = specs.trailEndColor;
  piece->initialPosition = specs.initialPosition;
  return piece;
}

void Tetrimino::SetCurrentPosition(Vector2Int position) {
  _currentPosition = position;
  // A locked piece still stores the new position but no longer tells its view.
  if (!isLocked && OnChangePosition) OnChangePosition();
}

void Tetrimino::SetCurrentRotation(int rotation) {
  _currentRotation = rotation;
  // A listener may add another while it runs.
  for (size_t i = 0; i < OnChangeRotation.size(); ++i) {
    // The copy keeps the running listener alive if an addition reallocates the vector.
    auto listener = OnChangeRotation[i];
    if (listener) listener();
  }
}

Vector2Int Tetrimino::GetInitialPosition(int rotation) const {
  if (rotation < 0 || static_cast<size_t>(rotation) >= initialPosition.size()) return {};
  return initialPosition[static_cast<size_t>(rotation)];
}

}  // namespace Vornek::Quintar::TetrisEngine::TetriminosPiece
