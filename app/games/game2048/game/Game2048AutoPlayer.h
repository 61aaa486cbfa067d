// A player made of code, for trying the game and for tests: it picks the direction whose
// move merges the most (then the first that changes the board, in the order left, down,
// right, up) and swipes it on the board through the pointer, as a finger does.
//
//   if (auto d = Game2048AutoPlayer::ChooseMove(manager)) Game2048AutoPlayer::Play(manager, *d);
#pragma once

#include <optional>

#include "app/games/game2048/game/GameManager.h"

namespace Vornek::Quintar::Game2048::Game2048AutoPlayer {

// None while no move is taken (before play, during a move, paused, after the end) or none
// changes the board.
std::optional<MoveDirection> ChooseMove(const GameManager& manager);
// A swipe over the board's middle; false without a board.
bool Play(const GameManager& manager, MoveDirection direction);

}  // namespace Vornek::Quintar::Game2048::Game2048AutoPlayer
