// The Match3 tuning as the backend sends it in its game data: the game's length and the
// tile, map and score tables (keys as the members are named). A text that is not such an
// object, or tables that cannot give a game (CheckConfigs), is a Match3ConfigError naming
// the problem:
//
//   Match3Tuning tuning = ParseTuning(ctx.remoteConfigJson.text);
#pragma once

#include <string_view>

#include "app/games/match3/core/Match3Types.h"

namespace Vornek::Quintar::Match3 {

struct Match3Tuning {
  float gameDurationSeconds = 0;
  TilesConfig tilesConfig;
  MapsConfig mapsConfig;
  ScoresConfig scoresConfig;
};

Match3Tuning ParseTuning(std::string_view text);

}  // namespace Vornek::Quintar::Match3
