// Where a shop screen (bank or no-money pop-up) was asked for; the payload of every command
// that opens one.
#pragma once

#include <string>

namespace Vornek::Quintar::Data {

struct ShowScreenCtx {
  std::string source;
  bool operator==(const ShowScreenCtx&) const = default;
};

}  // namespace Vornek::Quintar::Data
