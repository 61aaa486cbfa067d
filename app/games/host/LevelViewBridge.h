// Connects a game written against the older LevelView contract to the host's entry-point
// contract: the level's context is made from the host's (start, external game over,
// finish, pause, score, haptics and sounds; points without multiplier are plain points,
// the host having no multiplier), and the host's timer starts when the host starts the
// game, since such a game never raises startGameTrigger itself. What it subscribes lives
// as long as the level view's object.
//
//   void Match3EntryPoint::SetCtx(Ctx ctx) {
//     Games::ConnectLevelView(*levelView, ctx);   // before the game subscribes to it
//     ...
//   }
#pragma once

#include "app/games/host/GameEntryPoint.h"
#include "app/games/host/LevelView.h"

namespace Vornek::Quintar::Games {

void ConnectLevelView(LevelView& levelView, const GameEntryPoint::Ctx& host);

}  // namespace Vornek::Quintar::Games
