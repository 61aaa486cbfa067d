/*
 * Sizes place ranges and folds a whole reward table into one total, adding tickets in 64 bits and
 * narrowing them at the end.
 */
#include "app/profile/data/RewardData.h"

#include <limits>

namespace Vornek::Quintar::Data {

uint64_t PlacesCount(const PlacementsRewardData& range) {
  if (range.toPlaceIndex < range.fromPlaceIndex) return 0;
  // Widened before the arithmetic, so 0 to 4294967295 gives 4294967296 instead of wrapping to 0; 3
  // to 5 gives 3.
  return static_cast<uint64_t>(range.toPlaceIndex) - range.fromPlaceIndex + 1;
}

RewardData TotalReward(const std::vector<PlacementsRewardData>& table) {
  constexpr uint64_t maxTickets = std::numeric_limits<uint32_t>::max();
  uint64_t tickets = 0;
  RewardData total;
  for (const auto& range : table) {
    const uint64_t places = PlacesCount(range);
    // At most 2^32 places times 2^32 tickets fits; clamp before it can add up further.
    tickets += places * range.reward.tickets;
    if (tickets > maxTickets) tickets = maxTickets;
    total.tokens += static_cast<double>(places) * range.reward.tokens;
  }
  total.tickets = static_cast<uint32_t>(tickets);
  return total;
}

}  // namespace Vornek::Quintar::Data
