// What pauses cost, authored on a game's entry point: the first freePauseCount are free,
// every further one takes scorePenalty points (never below zero).
#pragma once

#include <cstdint>

namespace Vornek::Quintar::Games {

struct PauseScorePenaltySettings {
  uint16_t freePauseCount = 0;
  uint32_t scorePenalty = 0;

  friend bool operator==(const PauseScorePenaltySettings&, const PauseScorePenaltySettings&) = default;
};

}  // namespace Vornek::Quintar::Games
