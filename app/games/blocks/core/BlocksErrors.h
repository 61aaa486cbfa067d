// The model's one error: content or tuning that cannot give a game (no Empty block
// config, a wave that has nothing left to draw from, a scripted block id without a
// config). The game flow catches it at its boundary and logs it; the model never
// leaves a half-changed field or spawner behind when it throws.
#pragma once

#include <stdexcept>
#include <string>

namespace Vornek::Quintar::Blocks {

class BlocksConfigError : public std::runtime_error {
 public:
  explicit BlocksConfigError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr const char* NO_EMPTY_BLOCKS_MESSAGE = "There are no empty blocks in the config";

}  // namespace Vornek::Quintar::Blocks
