// The payload of the screen hub's play-last command: the hub replays the last recorded
// multipass entry option under this context source ("combined_tour_result", ...).
#pragma once

#include <string>

namespace Vornek::Quintar::UI {

struct StartTournamentGameContext {
  std::string source;
  bool operator==(const StartTournamentGameContext&) const = default;
};

}  // namespace Vornek::Quintar::UI
