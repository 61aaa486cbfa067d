// The payload of every command that opens the bank or the no-money pop-up: where the player
// came from, for analytics ("combined_main" from the main menu's top bar). In the profile
// layer, so the flows below the screens (a short balance at a tournament entry) can raise it.
#pragma once

#include <string>

namespace Vornek::Quintar::UI {

struct ShowScreenCtx {
  std::string source;
  friend bool operator==(const ShowScreenCtx&, const ShowScreenCtx&) = default;
};

}  // namespace Vornek::Quintar::UI
