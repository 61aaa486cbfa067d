// A player made of code, for trying the game and for tests: it picks a swap that matches
// (the first in scan order, preferring one next to a special) and plays it through the
// pointer as a finger does: press on the first cell, drag onto the second, release.
//
//   if (auto swap = Match3AutoPlayer::ChooseMove(game)) Match3AutoPlayer::Play(game, *swap);
#pragma once

#include <optional>
#include <utility>

#include "app/games/match3/core/Match3Types.h"

namespace Vornek::Quintar::Match3 {

class Match3GameEntity;

namespace Match3AutoPlayer {

using Swap = std::pair<Position, Position>;

// None while the rules take no input (before play, during a swap or a cascade, after the end).
std::optional<Swap> ChooseMove(const Match3GameEntity& game);
// Press, drag and release through the event system; false without a camera.
bool Play(const Match3GameEntity& game, Swap swap);

}  // namespace Match3AutoPlayer
}  // namespace Vornek::Quintar::Match3
