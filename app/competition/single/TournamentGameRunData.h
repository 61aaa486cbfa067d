// The start request of a single-tournament game: the tournament (none for the onboarding's
// tutorial game), where the player started from (handed on to the shop) and the entry price
// chosen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/competition/single/TournamentMapping.h"

namespace Vornek::Quintar::Tournaments {

struct PlayTournamentGameData {
  TournamentDataPtr tournament{};
  std::string source{};
  bool adPayment = false;
  double tokens = 0;
  uint32_t tickets = 0;
};

}  // namespace Vornek::Quintar::Tournaments
