/*
 * Searches the content lists from the front for a type or id and returns a pointer into the
 * caller's own list, which holds only while that list lives and its elements stay in place.
 */
#include "app/games/blocks/core/GameConfig.h"

namespace Vornek::Quintar::Blocks {

const BlockConfig* FirstOfType(const std::vector<BlockConfig>& configs, BlockType type) {
  for (const auto& config : configs)
    if (config.type == type) return &config;
  return nullptr;
}

const BlockConfig* FindBlockConfig(const std::vector<BlockConfig>& configs, int32_t id) {
  for (const auto& config : configs)
    if (config.id == id) return &config;
  return nullptr;
}

const BonusConfig* FirstOfType(const std::vector<BonusConfig>& configs, BonusType type) {
  for (const auto& config : configs)
    if (config.type == type) return &config;
  return nullptr;
}

}  // namespace Vornek::Quintar::Blocks
