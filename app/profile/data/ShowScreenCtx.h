// The payload of every command that opens the bank or the no-money pop-up: where the player
// came from, for analytics ("combined_main" from the main menu's top bar).
#pragma once

#include <string>

namespace Vornek::Quintar::Data {

struct ShowScreenCtx {
  std::string source;
  friend bool operator==(const ShowScreenCtx&, const ShowScreenCtx&) = default;
};

}  // namespace Vornek::Quintar::Data
