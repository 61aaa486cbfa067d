// A whole game, enemies, pick-ups and all, played by a scripted pad until it ends: one seed
// and the same input give the same game, event for event.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleCityTestSupport.h"
#include "app/games/battle_city/core/AutoPilot.h"

namespace {

using namespace BattleCityTest;
using Boosts::BoostType;

// Plays complete games on a map with walls, water, grass, enemies of two kinds and both sorts of
// pick-up, and compares their logs. Play steers through the autopilot, one frame at a time, and
// returns the events, the score and the length of the game. Its only inputs are the seeds, so two
// runs with the same seed must agree exactly.
BattleCityAssets FullAssets() {
  auto assets = SmallAssets({".............",  //
                             ".............",  //
                             "..1...5...1..",  //
                             "..1.......1..",  //
                             "..1..222..1..",  //
                             "......6......",  //
                             "1...5...5...1",  //
                             "......6......",  //
                             ".3.........4.",  //
                             "......5......",  //
                             ".............",  //
                             ".............",  //
                             "............."});
  assets.states.states = {{"stage1", MakeStage(0, 3, {2, 1}, 1)}, {"stage2", MakeStage(30, 4, {2, 2}, 2, 0.005f)}};
  assets.score.KillEnemyBonus["heavy"] = 20;
  assets.player->ShootLimit = 2;
  // At 1 fuel a second, and 1.5 in stage2, a full tank lasts at most 100 s without cans, which
  // helps the game to an end.
  assets.fuel = {.CreateLimit = 2,
                 .CreationInterval = 6,
                 .CreationCount = 1,
                 .FuelStartValue = 100,
                 .DecreasedPercentPerSecond = 0.01f,
                 .RecoveryPercent = 0.3f};
  assets.boosts.MaxSpawnedBoosters = 2;
  assets.boosts.RespawnIntervalPerSec = 4;
  return assets;
}

struct Outcome {
  std::vector<std::string> events;
  int score = 0;
  double seconds = 0;
};

Outcome Play(uint64_t seed) {
  Game game(FullAssets(), seed);
  // The pilot draws from its own source, so its choices take no numbers from the world's sequence.
  SeededRandom hand(seed + 1000);
  game.world.StartGame();
  double seconds = 0;
  // The cap keeps a game that does not end from hanging the test; the caller checks that it was
  // not reached.
  for (int step = 0; !game.world.Manager().Finished() && seconds < 600; ++step) {
    // A new direction every 5 frames, ten times a second.
    if (step % 5 == 0) game.world.SetPadDirection(AutoPilot::ChooseDirection(game.world, hand));
    game.Run(STEP);
    seconds += STEP;
  }
  return {game.recorder.events, game.world.Manager().PlayerScore(), seconds};
}

TEST(BattleCityReplayTest, OneSeedAndTheSameInputReplayTheSameGame) {
  const Outcome first = Play(7);
  const Outcome again = Play(7);
  ASSERT_LT(first.seconds, 600);  // the game ended

  EXPECT_EQ(first.events, again.events);
  EXPECT_EQ(first.score, again.score);
  EXPECT_EQ(first.seconds, again.seconds);
  EXPECT_EQ(first.events.back(), "finish");
  // Shows that the log holds real play: a light enemy killed at multiplier 1, and a change of
  // stage.
  for (const char* event : {"score 10", "stage stage2"})
    EXPECT_NE(std::find(first.events.begin(), first.events.end(), event), first.events.end()) << event;
  // Guards against a game that ignores its seed, for which the checks above would pass as well.
  const Outcome other = Play(8);
  EXPECT_NE(first.events, other.events);
}

}  // namespace
