// What a game hands back: the final score and the statistics the game wrote (the values
// an analytics event carries). No statistics (null) after a load that failed.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/analytics/AnalyticsValue.h"

namespace Vornek::Quintar::Games {

using GameStats = Framework::Analytics::AnalyticsDictionary;

struct GameResultData {
  uint32_t score = 0;
  std::optional<GameStats> stats;

  friend bool operator==(const GameResultData&, const GameResultData&) = default;
};

}  // namespace Vornek::Quintar::Games
