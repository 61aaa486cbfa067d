/*
 * Draws a piece's specs, from the bag or from the whole list, and builds a fresh Tetrimino at its
 * spawn place. Each call returns a new object, so two pieces of one kind still differ by pointer.
 */
#include "app/games/tetris/core/TetriminoSpawner.h"

#include <utility>

namespace Vornek::Quintar::TetrisEngine {

using TetriminosPiece::Tetrimino;

TetriminoSpawner::TetriminoSpawner(bool controledRandom, std::vector<TetriminosPiece::TetriminoSpecs> pieces,
                                   RandomBelow random)
    : mAllTetriminos(std::move(pieces)), mControledRandom(controledRandom), mRandom(std::move(random)) {}

TetriminosPiece::TetriminoPtr TetriminoSpawner::GetRandomTetrimino() {
  if (mAllTetriminos.empty()) throw TetrisSettingsError("GameSettings.json has no pieces");
  TetriminosPiece::TetriminoPtr piece;
  if (mControledRandom) {
    // The bag is refilled by copy, so moving specs out of it below leaves mAllTetriminos whole.
    if (mAvailableTetriminos.empty()) mAvailableTetriminos = mAllTetriminos;
    const size_t index = mRandom(mAvailableTetriminos.size());
    auto specs = std::move(mAvailableTetriminos[index]);
    mAvailableTetriminos.erase(mAvailableTetriminos.begin() + static_cast<std::ptrdiff_t>(index));
    piece = Tetrimino::Build(specs);
  } else {
    piece = Tetrimino::Build(mAllTetriminos[mRandom(mAllTetriminos.size())]);
  }
  piece->SetCurrentRotation(0);
  const auto offset = piece->GetInitialPosition(0);
  // An offset of (-2, 0) puts the box's left edge at column 3.
  piece->SetCurrentPosition({offset.x + 5, offset.y});
  return piece;
}

}  // namespace Vornek::Quintar::TetrisEngine
