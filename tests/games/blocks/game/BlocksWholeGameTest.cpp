// A whole Blocks game as the session plays it against the backend stand-in's tuning: the
// scripted first game, its end screen, the normal game with its bonuses and field clears,
// played through the pointer by the code player until the time is up, then the game-over
// screen and the result with its statistics.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"
#include "backend/Fixtures.h"

namespace BlocksGameTests {
namespace {

class BlocksWholeGameTest : public BlocksGameFixture {};

std::string StandInTuning() {
  for (const auto& game : Backend::Fixtures::Load(Backend::Fixtures::DefaultDir()).games)
    if (game["game_type"] == "Blocks") return game["gameplay"].dump();
  ADD_FAILURE() << "the stand-in has no Blocks game";
  return "{}";
}

TEST_F(BlocksWholeGameTest, TheTutorialThenAWholeGamePlayedByPointerEndsWithItsResult) {
  tutorialStep->SetValue(Data::TutorialStep::TUTORIAL_GAME);
  StartGame(StandInTuning());
  int bonusesUsed = 0, moves = 0;
  auto watch =
      M().onPlaceBonusSuccess->Subscribe([&](const BonusViewHandle&, const bool& used) { bonusesUsed += used; });
  bool tutorialLeft = false;
  // A move every quarter of a second for a minute of play (each line buys time), then
  // the player stops and the time runs out.
  for (int tick = 0; tick < 4000 && !(GameOverScreen() && GameOverScreen()->gameObject().ActiveSelf()); ++tick) {
    StepSeconds(0.25);
    if (!tutorialLeft && Click("TutorialContinueButton")) tutorialLeft = true;
    if (tick > 240) continue;
    if (auto move = BlocksAutoPlayer::ChooseMove(Game())) moves += BlocksAutoPlayer::Play(Game(), *move);
  }
  ASSERT_TRUE(tutorialLeft) << "the end screen of the tutorial came";
  ASSERT_NE(GameOverScreen(), nullptr);
  ASSERT_TRUE(GameOverScreen()->gameObject().ActiveSelf()) << "the game ended";
  EXPECT_GT(bonusesUsed, 0);
  const uint32_t score = Score();
  ASSERT_TRUE(Click("Submit"));
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->score, score);
  EXPECT_GT(score, 100u);
  const auto stats = *Result()->stats;
  EXPECT_EQ(stats.Find("result")->ToString(), "end");
  EXPECT_GE(std::stoi(stats.Find("figures_count")->ToString()), moves / 2) << "most moves are accepted";
  EXPECT_GT(std::stoi(stats.Find("waves_count")->ToString()), 20);
  EXPECT_EQ(stats.Find("timer_end")->ToString(), "0");
  watch->Dispose();
}

}  // namespace
}  // namespace BlocksGameTests
