// What the prize-table screens compute from a reward table (zero-based, inclusive place
// ranges): how many places win tokens, and the texts of a place and of a prize.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/profile/data/RewardData.h"

namespace Vornek::Quintar::UI::PrizeTable {

// The places that win tokens: the first range paying none starts after them; when no range
// stops paying (or the first one already pays none) every place of the table counts. An
// empty table has no places: 0.
uint32_t TokenPlaceCount(const std::vector<Data::PlacementsRewardData>& placementsRewards);

// "$1,234.50" for a prize worth showing, "-" below a cent.
std::string RowTokensText(double tokens);

}  // namespace Vornek::Quintar::UI::PrizeTable
