// A weighted pick over an ordered chance map: each entry that passes the filter is chosen
// with probability weight / total of the passing weights; with none passing, or a total of
// 0, the default key (even when the filter would reject it). Negative weights count as 0.
//
//   auto type = Utils::RandomWithChance::CalculateRandomWithChanceCount(
//       chances, BoostType::SPEED_SHOOT, [&](BoostType t) { return below(t); }, random);
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/games/core/RandomSource.h"

namespace Vornek::Quintar::BattleCity::Utils {

struct RandomWithChance {
  template <class Key, class Filter>
  static Key CalculateRandomWithChanceCount(const std::vector<std::pair<Key, int>>& chanceMap, Key defaultKey,
                                            Filter filter, Games::Core::RandomSource& random) {
    uint64_t total = 0;
    for (const auto& [key, weight] : chanceMap)
      if (weight > 0 && filter(key)) total += static_cast<uint64_t>(weight);
    if (total == 0) return defaultKey;
    const uint64_t r = random.Below(total);
    uint64_t sum = 0;
    for (const auto& [key, weight] : chanceMap) {
      if (weight <= 0 || !filter(key)) continue;
      sum += static_cast<uint64_t>(weight);
      if (sum > r) return key;
    }
    return defaultKey;
  }
};

}  // namespace Vornek::Quintar::BattleCity::Utils
