// A player made of code, for trying the game and for tests: it picks a move as a simple
// player would (the slots in order, the placement that clears the most lines, else the
// first that fits, rows from the bottom; a bonus once no figure fits, where it clears the
// most filled cells) and plays it through the pointer, exactly as a mouse or a finger
// does: press on the figure or bonus, drag, release over the field.
//
//   if (auto move = BlocksAutoPlayer::ChooseMove(game)) BlocksAutoPlayer::Play(game, *move);
#pragma once

#include <optional>

#include "app/games/blocks/core/Board.h"
#include "engine/geometry/Geometry.h"

namespace Vornek::Quintar::Blocks {

class BlocksGameEntity;

namespace BlocksAutoPlayer {

struct Move {
  int slot = 0;
  CellPos origin;  // where the figure's cell (0, 0) goes, or the bonus's drop cell
  bool bonus = false;
  bool operator==(const Move&) const = default;
};

// Screen points: where to press the slot's figure, and where to let go so that its cell
// (0, 0) lands on `origin`.
struct PointerPath {
  Engine::Vector2 press;
  Engine::Vector2 release;
};

// None when no shown figure fits and no bonus is shown, or the game is not in a state to
// take one.
std::optional<Move> ChooseMove(const BlocksGameEntity& game);
// None when the slot shows no figure (or bonus).
std::optional<PointerPath> PathOf(const BlocksGameEntity& game, Move move);
// Press, drag and release through the event system; false when there was no path.
bool Play(const BlocksGameEntity& game, Move move);

}  // namespace BlocksAutoPlayer
}  // namespace Vornek::Quintar::Blocks
