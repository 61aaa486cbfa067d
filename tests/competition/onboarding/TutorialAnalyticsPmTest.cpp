// The tutorial-step filter as the analytics facade asks it: name corrections, once-only
// steps kept in the store (also across a new Pm), the rules after the first and second
// game, the end of all steps, and the flags older versions kept as bare preferences.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/competition/onboarding/TutorialAnalyticsPm.h"
#include "engine/Preferences.h"
#include "support/MemoryKeyValueStorage.h"

namespace {

using namespace Vornek::Quintar;
using Analytics::TutorialAnalyticsData;
using Analytics::TutorialStepAnswer;
using Tutorial::TutorialAnalyticsPm;
namespace FRx = Vornek::Framework::Rx;

// Puts questions to the step filter through its ask event and checks both parts of the answer:
// whether the step may be sent, and under which name. The fixture owns the ask event, the
// game-finished trigger and the store, and hands the same three to each Pm it makes, so a second
// Pm in one test meets what the first one stored. The count of finished games moves on only when a
// test notifies the trigger.
struct Answer {
  bool allowed;
  std::string step;
  bool operator==(const Answer&) const = default;
};

class TutorialAnalyticsPmTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MakePm();
  }
  void TearDown() override {
    pm->Dispose();
    ask->Dispose();
    gameFinished->Dispose();
    EngineFixture::TearDown();
  }
  // The old Pm is disposed before its successor is made, because both are given the same event,
  // trigger and store and only one of them should be listening.
  void MakePm() {
    if (pm) pm->Dispose();
    pm = TutorialAnalyticsPm::Create({ask, gameFinished, store});
  }
  Answer Ask(const std::string& step, uint32_t gamesCount = 0) {
    std::optional<Answer> answer;
    ask->Notify({step, gamesCount}, [&](bool allowed, const std::string& name) { answer = Answer{allowed, name}; });
    EXPECT_TRUE(answer) << "no synchronous answer for " << step;
    return answer.value_or(Answer{false, "<none>"});
  }

  std::shared_ptr<FRx::ReactiveEvent<TutorialAnalyticsData, TutorialStepAnswer>> ask =
      std::make_shared<FRx::ReactiveEvent<TutorialAnalyticsData, TutorialStepAnswer>>();
  std::shared_ptr<FRx::ReactiveTrigger> gameFinished = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  std::shared_ptr<TutorialAnalyticsPm> pm;
};

TEST_F(TutorialAnalyticsPmTest, AnswersFollowTheRulesAsTheGamesGoBy) {
  struct Case {
    // A running total, not a number per row. It must not fall from one row to the next, since the
    // loop below can only add games.
    int gamesFinishedBefore;  // finished games before this question
    std::string asked;
    uint32_t gamesCount;
    Answer expected;
  };
  // The rows build on each other: one Pm and one store serve them all, so moving a row can change
  // the answers after it.
  const std::vector<Case> cases = {
      {0, "game_start", 0, {true, "core_blocks_first_game_start"}},
      {0, "core_load_screen_close", 0, {true, "core_blocks_load_screen_close"}},
      {0, "core_blocks_square_1", 0, {true, "core_blocks_square_1"}},
      {0, "core_ufo_diamond_arrow", 2, {false, "core_ufo_diamond_arrow"}},  // only with one game
      {0, "core_ufo_diamond_arrow", 1, {false, "core_ufo_diamond_arrow"}},  // marked sent by the refusal
      {0, "meta_play_second_game", 0, {true, "meta_play_second_game"}},
      {0, "meta_play_second_game", 0, {false, "meta_play_second_game"}},  // once only
      {0, "register_name", 0, {true, "register_name"}},
      {0, "register_name", 0, {true, "register_name"}},  // not a once-only step
      {1, "game_start", 0, {true, "core_blocks_second_game_start"}},
      {1, "core_blocks_square_2", 0, {false, "core_blocks_square_2"}},
      {1, "core_end_score", 0, {false, "core_blocks_end_score"}},
      {2, "game_start", 0, {false, "core_blocks_second_game_start"}},
      {2, "meta_events_status", 0, {true, "meta_events_status"}},
      {2, "register_name", 0, {false, "register_name"}},  // all steps sent: the name as asked
  };
  int finished = 0;
  for (const auto& c : cases) {
    // Notifies just the difference: the first row with 1 finishes one game, the rows with 1 after
    // it none, and the first row with 2 one more.
    while (finished < c.gamesFinishedBefore) {
      gameFinished->Notify();
      ++finished;
    }
    EXPECT_EQ(Ask(c.asked, c.gamesCount), c.expected) << c.asked << " after " << finished << " games";
  }
  EXPECT_EQ(store->Load<int>(TutorialAnalyticsPm::ALL_TUTORIAL_STEPS_SEND), 1);
}

TEST_F(TutorialAnalyticsPmTest, WhatWasSentAndPlayedIsKeptForTheNextSession) {
  EXPECT_EQ(Ask("core_end_score"), (Answer{true, "core_blocks_end_score"}));
  gameFinished->Notify();
  // The new Pm has seen no game finish itself. Without the stored state it would call the next
  // start "core_blocks_first_game_start".
  MakePm();
  EXPECT_EQ(Ask("game_start"), (Answer{true, "core_blocks_second_game_start"}));
  EXPECT_EQ(Ask("core_end_score"), (Answer{false, "core_blocks_end_score"}));
}

TEST_F(TutorialAnalyticsPmTest, FlagsOlderVersionsKeptAsBarePreferencesMoveIntoTheStore) {
  Engine::Preferences::SetInt("FIRST_BLOCKS_GAME_PLAYED", 1);
  // A flag that is present but 0 must not count as set, or the question at the end would be
  // refused.
  Engine::Preferences::SetInt(TutorialAnalyticsPm::ALL_TUTORIAL_STEPS_SEND, 0);
  // SetUp has already made a Pm, before the preferences were written, so another is needed to find
  // them.
  MakePm();
  EXPECT_FALSE(Engine::Preferences::HasKey("FIRST_BLOCKS_GAME_PLAYED"));
  EXPECT_TRUE(store->Load<bool>("FIRST_BLOCKS_GAME_PLAYED"));
  EXPECT_EQ(Ask("game_start"), (Answer{true, "core_blocks_second_game_start"}));
}

}  // namespace
