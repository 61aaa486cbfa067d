// The start request of a round-based tournament game; the onboarding's tutorial game is
// asked for with it and no tournament.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/profile/data/TournamentData.h"

namespace Vornek::Quintar::Data {

struct PlayTournamentGameData {
  std::shared_ptr<TournamentData> tournament;  // may be empty
  std::string source;                          // where the player started from
  bool adPayment = false;
  double tokens = 0;
  uint32_t tickets = 0;
};

}  // namespace Vornek::Quintar::Data
