// The Blocks tuning the backend stand-in serves in its game data reads with the game's own
// reader, so a game started against the stand-in gets a usable configuration.
#include <gtest/gtest.h>

#include "app/games/blocks/config/BlocksRemoteConfigJson.h"
#include "backend/Fixtures.h"

namespace Vornek::Quintar::Blocks {
namespace {

TEST(StandInTuning, BlocksGameplayOfTheFixturesParses) {
  auto fixtures = Backend::Fixtures::Load(Backend::Fixtures::DefaultDir());
  int blocksGames = 0;
  for (const auto& game : fixtures.games) {
    if (game["game_type"] != "Blocks") continue;
    ++blocksGames;
    auto tuning = ParseRemoteConfig(game["gameplay"].dump());
    EXPECT_GT(tuning.gameDurationSeconds, 0.0f) << game["id"];
    EXPECT_FALSE(tuning.figuresSpawnWeightData.empty()) << game["id"];
  }
  EXPECT_GE(blocksGames, 1);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
