// Plays the tank game through the pointer (tests, --dev-autoplay): presses the start
// screen's buttons while they show, then drags the touch pad the way AutoPilot chooses.
//
//   BattleCityAutoPlayer::Move(game);   // once in a while
#pragma once

#include "app/games/battle_city/game/BattleCityGame.h"

namespace Vornek::Quintar::BattleCity::BattleCityAutoPlayer {

// One move: a press of a start or tutorial button, or a new drag on the pad. False when the
// game is not there to play.
bool Move(BattleCityGame& game);

}  // namespace Vornek::Quintar::BattleCity::BattleCityAutoPlayer
