// Options of the host's in-game screens, set by the requester: a player who entered by
// watching ads submits the score from the game-over screen's ads variant.
#pragma once

namespace Vornek::Quintar::Games {

struct GameScreensContext {
  bool gameSubmitButtonWithAds = false;

  friend bool operator==(const GameScreensContext&, const GameScreensContext&) = default;
};

}  // namespace Vornek::Quintar::Games
