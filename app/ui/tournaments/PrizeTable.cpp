#include "app/ui/tournaments/PrizeTable.h"

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI::PrizeTable {

uint32_t TokenPlaceCount(const std::vector<Data::PlacementsRewardData>& placementsRewards) {
  if (placementsRewards.empty()) return 0;
  for (const auto& range : placementsRewards)
    if (range.reward.tokens <= 0) {
      if (range.fromPlaceIndex != 0) return range.fromPlaceIndex;
      break;
    }
  return placementsRewards.back().toPlaceIndex + 1;
}

std::string RowTokensText(double tokens) {
  // The threshold is a single-precision cent, as the tables were always compared.
  if (tokens > static_cast<double>(0.01f)) return Framework::Text::Formatter::Format("${0:N2}", tokens);
  return "-";
}

}  // namespace Vornek::Quintar::UI::PrizeTable
