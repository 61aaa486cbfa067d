// The player's current tournament pass: the tournament entered and whether the entry was paid
// by ads. The profile load makes one from the profile answer (its pass id stays empty until
// the tournaments set it); the ad flow follows the pass id. Shared by pointer.
#pragma once

#include <memory>
#include <string>

namespace Vornek::Quintar::Data {

struct TournamentPassData {
  std::string passId;
  std::string tournamentId;
  bool adPayed = false;  // (spelled so)
};

using TournamentPassDataPtr = std::shared_ptr<TournamentPassData>;

}  // namespace Vornek::Quintar::Data
