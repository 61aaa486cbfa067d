// A whole game through the host, played by the scripted player on the virtual clock with a
// move every 0.4 s: the same seed gives the same moves and the same final score.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"
#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "engine/Random.h"

namespace BlocksGameTests {
namespace {

class BlocksReplayTest : public BlocksGameFixture {
 protected:
  struct Run {
    std::vector<BlocksAutoPlayer::Move> moves;
    uint32_t score = 0;
  };

  Run PlayWholeGame(uint64_t seed) {
    Run run;
    Engine::Random::Current().Reseed(seed);
    StartGame(Tuning(20));
    for (int step = 0; step < 400 && !GameOverScreen()->gameObject().ActiveSelf(); ++step) {
      if (auto move = BlocksAutoPlayer::ChooseMove(Game())) {
        BlocksAutoPlayer::Play(Game(), *move);
        run.moves.push_back(*move);
      }
      StepSeconds(0.4);
    }
    EXPECT_TRUE(GameOverScreen()->gameObject().ActiveSelf()) << "the game ended";
    EXPECT_TRUE(GameOverScreen()->exitGameButton->Click());
    if (auto result = Result()) run.score = result->score;
    Step(10);  // the scene unloads
    return run;
  }
};

TEST_F(BlocksReplayTest, TheSameSeedAndTimedDropsGiveTheSameGame) {
  const Run first = PlayWholeGame(42);
  const Run second = PlayWholeGame(42);
  EXPECT_GT(first.moves.size(), 10u);
  EXPECT_GT(first.score, 0u);
  EXPECT_EQ(second.moves, first.moves);
  EXPECT_EQ(second.score, first.score);
}

}  // namespace
}  // namespace BlocksGameTests
