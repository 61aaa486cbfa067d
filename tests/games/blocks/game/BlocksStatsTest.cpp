// The statistics a Blocks game hands back with its result, and the onboarding steps of the
// first placements, through the host on the virtual clock.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"

namespace BlocksGameTests {
namespace {

// Plays short games with fixed waits, ends them by quitting or by running out of time, and
// compares the statistics in the result by key as text. SetUp installs an analytics service whose
// tutorial event is answered by a recorder, so each onboarding step lands in steps in the order it
// was sent. The service has to be in place before StartGame, and TearDown lets the fixture finish
// before it disposes the subscription and the service.
class BlocksStatsTest : public BlocksGameFixture {
 protected:
  void SetUp() override {
    BlocksGameFixture::SetUp();
    auto tryTrack = std::make_shared<Analytics::TryTrackTutorialStepEvent>();
    _steps = tryTrack->Subscribe([this](const Analytics::TutorialAnalyticsData& data,
                                        const Analytics::TutorialStepAnswer&) { steps.push_back(data.stepName); });
    Analytics::QuintarAnalyticsService::Ctx analyticsCtx;
    analyticsCtx.tryTrackTutorialStep = tryTrack;
    analytics = Analytics::QuintarAnalyticsService::Create(std::move(analyticsCtx));
  }
  void TearDown() override {
    BlocksGameFixture::TearDown();
    _steps->Dispose();
    analytics->Dispose();
  }
  // A missing result, missing statistics and a missing key all read "<absent>", so a lost value
  // fails as a readable mismatch instead of a null dereference.
  std::string Stat(const char* key) const {
    const auto result = Result();
    const auto* value = result && result->stats ? result->stats->Find(key) : nullptr;
    return value ? value->ToString() : "<absent>";
  }

  std::vector<std::string> steps;

 private:
  ::Rx::DisposablePtr _steps;
};

TEST_F(BlocksStatsTest, QuittingFromThePauseBeforeAnyMoveReportsQuitNoFiguresAndOneWave) {
  tutorialStep->SetValue(Data::TutorialStep::REAL_GAME);
  StartGame();
  // The extra 0.05 s keeps the reading clear of the boundary between two whole seconds.
  StepSeconds(3.05);
  ASSERT_TRUE(Click("PauseButton"));
  StepSeconds(2);
  runtime().SetFocused(false);  // inside the pause: counted once
  StepSeconds(1);
  runtime().SetFocused(true);
  ASSERT_TRUE(Click("Exit"));
  ASSERT_TRUE(Result());
  // With no move made, the wait before play and the total play time are the same 3 s. The pause
  // total is 2 s before the focus loss plus 1 s during it; counting that second twice would give
  // 4.
  const std::pair<const char*, const char*> expected[] = {
      {"time_wait_before_play", "3"},
      {"time_play_total", "3"},
      {"time_wait_pause_total", "3"},
      {"waves_count", "1"},
      {"figures_count", "0"},
      {"pause", "1"},
      {"result", "quit"},
      {"time_wait_after_play", "0"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(Stat(key), value) << key;
  // The eight keys compared above and one more.
  EXPECT_EQ(Result()->stats->Count(), 9u);
  EXPECT_TRUE(steps.empty()) << "no placement, no step";
}

TEST_F(BlocksStatsTest, AGameThatEndsReportsEndItsMovesAndTheWaitAfterTheEnd) {
  StartGame();
  StepSeconds(1.05);
  // Dots in all three slots let three drops use up the wave, which is why waves_count reads 2 at
  // the end. The cells chosen are apart in one row, so no line completes.
  for (int slot = 0; slot < 3; ++slot) Give(slot, "Dot");
  Drop(0, {0, 7});
  Drop(1, {2, 7});
  Drop(2, {4, 7});
  StepSeconds(2);
  // This second shows up in time_wait_pause_total as 1, while pause stays 0 because the pause
  // button was not pressed.
  runtime().SetFocused(false);  // a loss of focus outside a pause counts as waiting
  StepSeconds(1);
  runtime().SetFocused(true);
  StepSeconds(60);  // the 60 s run out; 3 s later the game-over screen
  ASSERT_NE(GameOverScreen(), nullptr);
  // The wait after play runs from the end of the game, not from the screen: 3 s until it shows and
  // 2 s on it make 5.
  StepSeconds(2);
  ASSERT_TRUE(Click("Submit"));
  ASSERT_TRUE(Result());
  EXPECT_EQ(Stat("result"), "end");
  EXPECT_EQ(Stat("figures_count"), "3");
  EXPECT_EQ(Stat("waves_count"), "2");
  EXPECT_EQ(Stat("time_wait_before_play"), "1");
  EXPECT_EQ(Stat("time_wait_pause_total"), "1");
  EXPECT_EQ(Stat("timer_end"), "0");
  EXPECT_EQ(Stat("pause"), "0");
  EXPECT_EQ(Stat("time_wait_after_play"), "5") << "from the end to the exit";
}

TEST_F(BlocksStatsTest, TheFirstThreePlacementsAreOnboardingStepsUntilTheTutorialIsCompleted) {
  for (auto step : {Data::TutorialStep::REAL_GAME, Data::TutorialStep::COMPLETED}) {
    // The step is set before the game starts and the record emptied, so each round sees only its
    // own names.
    tutorialStep->SetValue(step);
    steps.clear();
    StartGame();
    // Six placements are made in two waves, yet only the first three may add a step after
    // game_start.
    for (int wave = 0; wave < 2; ++wave) {
      for (int slot = 0; slot < 3; ++slot) Give(slot, "Dot");
      for (int slot = 0; slot < 3; ++slot) Drop(slot, {slot * 2, wave});
      StepSeconds(0.2);
    }
    if (step == Data::TutorialStep::COMPLETED) {
      EXPECT_TRUE(steps.empty());
    } else {
      EXPECT_EQ(steps, (std::vector<std::string>{"game_start", "core_blocks_square_1", "core_blocks_square_2",
                                                 "core_blocks_square_3"}));
    }
    host->Dispose();
    host.reset();
    Step(4);
  }
}

}  // namespace
}  // namespace BlocksGameTests
