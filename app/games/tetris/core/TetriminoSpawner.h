// Hands out new pieces: in controlled mode every piece comes out once per bag, otherwise
// each draw is uniform over all pieces. Draws go through the given source, so a game
// replays from a seed.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "app/games/tetris/core/Tetrimino.h"

namespace Vornek::Quintar::TetrisEngine {

// Uniform integer in [0, bound) for a bound of at least 1.
using RandomBelow = std::function<size_t(size_t bound)>;

class TetriminoSpawner {
 public:
  TetriminoSpawner(bool controledRandom, std::vector<TetriminosPiece::TetriminoSpecs> pieces, RandomBelow random);

  // Rotation 0 at (x + 5, y) of the piece's first spawn offset. Throws TetrisSettingsError
  // for a bad layout or an empty piece list.
  TetriminosPiece::TetriminoPtr GetRandomTetrimino();

 private:
  std::vector<TetriminosPiece::TetriminoSpecs> mAllTetriminos;
  std::vector<TetriminosPiece::TetriminoSpecs> mAvailableTetriminos;
  bool mControledRandom;
  RandomBelow mRandom;
};

}  // namespace Vornek::Quintar::TetrisEngine
