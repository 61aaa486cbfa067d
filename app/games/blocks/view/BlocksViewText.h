// Texts of the Blocks content errors that views and rules raise alike.
#pragma once

#include <cstdint>
#include <string>

namespace Vornek::Quintar::Blocks {

inline std::string NoBlockConfigMessage(int32_t id) {
  return "There is no block with this id in the config: " + std::to_string(id);
}

}  // namespace Vornek::Quintar::Blocks
