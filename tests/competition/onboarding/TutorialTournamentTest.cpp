// The tutorial tournament against a scripted loopback backend on the virtual clock: the
// game's road from the start to the table, each failure's retry, the start at the register
// step from the cache or the server, and the prize credited once.
#include <gtest/gtest.h>

#include "TutorialFlowHarness.h"
#include "framework/json/JsonConverter.h"

namespace OnboardingTests {
namespace {

// Takes the tournament through its two starts. From the game step, a play command asks for the
// game's info, starts the game, commits its score, waits, and fetches the ranking, which fills the
// table, credits the prize and completes the step. From the register step, the table comes from
// the cache file or the server and nothing is credited. The tests script the answers, move the
// virtual clock and read the harness's counters, and failures are followed through the retry
// callbacks it stored.
class TutorialTournamentTest : public ::testing::Test {
 protected:
  TutorialFlowHarness flow;
  // Rows stay in the order of the server's answer: 1 is the player, 0 and 2 are the bots. A short
  // table throws here, but the table itself must already be set.
  const Data::TutorialRoomPlacementData& Row(size_t i) { return *flow.table->Value()->places.at(i); }
  // The body the path received last.
  Json Sent(const char* path) { return Json::parse(flow.server.Requests(path).back().body); }
};

TEST_F(TutorialTournamentTest, AGamePlaysCommitsWaitsForTheRankingAndCreditsThePrize) {
  flow.ScriptInfo("g-blocks");
  flow.server.SetFallback(kCommit, ScriptedAnswer::Ok());
  flow.server.SetFallback(kResult, ScriptedAnswer::Ok(TutorialFlowHarness::Table(2.5, 3)));
  flow.StartTournament(TutorialStep::TUTORIAL_GAME);
  EXPECT_EQ(flow.initializations, 1) << "nothing to load before the game";

  flow.playTutorialGame->Execute({});
  flow.Settle();
  ASSERT_EQ(flow.requests.size(), 1u);
  EXPECT_EQ(flow.requests[0]->SceneName(), "Blocks");
  EXPECT_EQ(flow.requests[0]->Balance().text, R"({"duration":60})");
  EXPECT_EQ(flow.gamesCount->Value(), 1u);
  // Equal counts mean that each show had its hide; how many times the overlay came up is left
  // open.
  EXPECT_EQ(flow.shown, flow.hidden) << "the overlay stays over the game";

  flow.EndGame(120);
  flow.Settle();
  EXPECT_EQ(flow.gamesFinished, 1);
  // A missing field reads as 0 here, and as an empty id below, so it fails the comparison instead
  // of throwing.
  EXPECT_EQ(Sent(kCommit).value("score", 0u), 120u);
  EXPECT_EQ(Sent(kCommit).value("id", ""), "p-1");
  // 2 s is still short of the 3 s wait; the next 2 s bring the total to 4 and let the request out.
  flow.Settle(2);
  EXPECT_EQ(flow.server.RequestCount(kResult), 0u) << "the ranking is asked for 3 s after the commit";
  flow.Settle(2);
  ASSERT_EQ(flow.server.RequestCount(kResult), 1u);

  ASSERT_EQ(flow.table->Value()->places.size(), 3u);
  EXPECT_EQ(Row(1).avatarImage, "mine") << "the player's row shows the player's avatar";
  // Which avatar a bot gets is not fixed, so the check is only that it comes from the harness's
  // list.
  for (size_t bot : {0u, 2u}) EXPECT_TRUE(flow.avatars->Contains(Row(bot).avatarImage)) << Row(bot).avatarImage;
  EXPECT_EQ(Row(1).place, 0u);
  EXPECT_DOUBLE_EQ(flow.tokens->Value(), 12.5);
  EXPECT_EQ(flow.analytics.Count("currency_earn"), 2u) << "tokens, then medals";
  EXPECT_EQ(flow.completed, 1);
  EXPECT_EQ(flow.leaderboardUpdates, 1);
  EXPECT_EQ(flow.shown, flow.hidden);
  EXPECT_EQ(flow.steps, (std::vector<std::string>{"core_blocks_load_screen_close", "core_meta_load_screen_close"}));

  auto cached =
      Vornek::Framework::Serialization::JsonConverter::DeserializeFromJson<Data::TutorialTournamentParticipationData>(
          *flow.Cache().Read());
  ASSERT_EQ(cached.places.size(), 3u);
  // The server's rows carry no avatar, so finding the player's in the file shows that it was
  // written after the avatars were filled in.
  EXPECT_EQ(cached.places[1]->avatarImage, "mine");
}

TEST_F(TutorialTournamentTest, AZeroPrizeStillReportsItsEarnAndNoMedals) {
  flow.ScriptInfo("g-blocks");
  flow.server.SetFallback(kCommit, ScriptedAnswer::Ok());
  flow.server.SetFallback(kResult, ScriptedAnswer::Ok(TutorialFlowHarness::Table(0, 0)));
  flow.StartTournament(TutorialStep::TUTORIAL_GAME);
  flow.playTutorialGame->Execute({});
  flow.Settle();
  flow.EndGame(5);
  // One call covers both the commit and the 3 s wait after it.
  flow.Settle(4);
  EXPECT_EQ(flow.analytics.Count("currency_earn"), 1u);
  EXPECT_EQ(flow.analytics.Field("currency_earn", "type"), "tokens");
  EXPECT_DOUBLE_EQ(flow.tokens->Value(), 10.0);
}

TEST_F(TutorialTournamentTest, EachFailureRetriesItsOwnStepWhenItsScreenCloses) {
  // The queued failure answers the first request and the fallback those after it, so each of the
  // three paths fails once and then works.
  flow.server.Enqueue(kInfo, ScriptedAnswer::Fail("server_error", "down"));
  flow.ScriptInfo("g-blocks");
  flow.server.Enqueue(kCommit, ScriptedAnswer::Fail("server_error", "down"));
  flow.server.SetFallback(kCommit, ScriptedAnswer::Ok());
  flow.server.Enqueue(kResult, ScriptedAnswer::Fail("server_error", "down"));
  flow.server.SetFallback(kResult, ScriptedAnswer::Ok(TutorialFlowHarness::Table()));
  flow.StartTournament(TutorialStep::TUTORIAL_GAME);

  flow.playTutorialGame->Execute({});
  flow.Settle();
  ASSERT_EQ(flow.noInternetRetries.size(), 1u);
  EXPECT_TRUE(flow.requests.empty());
  EXPECT_EQ(flow.shown, flow.hidden) << "the overlay went before the error screen";
  flow.noInternetRetries[0]();
  flow.Settle();
  ASSERT_EQ(flow.requests.size(), 1u) << "the retry starts the game";

  flow.EndGame(77);
  flow.Settle();
  ASSERT_EQ(flow.notConnectedRetries.size(), 1u);
  EXPECT_EQ(flow.shown, flow.hidden);
  flow.notConnectedRetries[0]();
  // Long enough for the second commit, the 3 s wait and the ranking request that fails.
  flow.Settle(4);
  EXPECT_EQ(flow.server.RequestCount(kCommit), 2u);
  EXPECT_EQ(Sent(kCommit).value("score", 0u), 77u) << "the same score again";
  ASSERT_EQ(flow.notConnectedRetries.size(), 2u) << "the ranking fetch failed";
  // The step must not complete while the table is missing, even though the score is already
  // committed.
  EXPECT_EQ(flow.completed, 0);
  flow.notConnectedRetries[1]();
  // No seconds are added, so this also shows that the ranking retry asks at once and does not wait
  // 3 s again.
  flow.Settle();
  EXPECT_EQ(flow.server.RequestCount(kCommit), 2u) << "the ranking retry does not commit again";
  EXPECT_EQ(flow.completed, 1);
  EXPECT_EQ(flow.shown, flow.hidden);
  EXPECT_DOUBLE_EQ(flow.tokens->Value(), 12.5);
}

TEST_F(TutorialTournamentTest, AGameTheCatalogueCannotPlayEndsTheStartWithItsErrorAndNoOverlay) {
  struct Case {
    const char* gameId;
    const char* error;
  };
  for (const Case& c : {Case{"g-missing", "Game data not found (id = g-missing)"},
                        Case{"g-empty", "Game data empty gameplay balance (id = g-empty)"}}) {
    SCOPED_TRACE(c.gameId);
    flow.ScriptInfo(c.gameId);
    // Both ids run through one tournament, so the second pass also shows that a failed start
    // leaves it able to take another play.
    if (!flow.tournament) flow.StartTournament(TutorialStep::TUTORIAL_GAME);
    flow.playTutorialGame->Execute({});
    flow.Settle();
    EXPECT_TRUE(flow.requests.empty());
    // The text includes the id, so the error of one case is not counted in the other.
    EXPECT_EQ(flow.env.CountContaining(c.error), 1u);
    EXPECT_EQ(flow.shown, flow.hidden);
  }
}

TEST(TutorialTournamentStartTest, AStartAtTheRegisterStepReadsTheCacheOrAsksTheServerWithoutCreditingAgain) {
  struct Case {
    const char* name;
    std::optional<std::string> cache;  // the file's text, none: no file
    size_t requests;                   // "onboarding/game-result" asked
    bool fileKept;
  };
  // The cached reward of 1.5 would bring the balance to 11.5 and the server's 2.5 to 12.5, so a
  // balance still at 10 rules out a credit from either source.
  const std::string good =
      R"({"places":[{"id":"p-1","name":"Me","avatarImage":"mine","place":0,"score":9,"reward":1.5,"medals":0}]})";
  const std::vector<Case> cases = {
      {"a cached table", good, 0, true},
      {"no cache", std::nullopt, 1, true},
      {"an empty cached table", R"({"places":[]})", 1, true},
      {"a corrupt cache", "{not json", 1, true},  // deleted, then written from the answer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case starts the counters and the balance afresh.
    TutorialFlowHarness run;
    // Scripted for the cached case too: a needless request would succeed there, and only the
    // request count would show it.
    run.server.SetFallback(kResult, ScriptedAnswer::Ok(TutorialFlowHarness::Table(2.5)));
    if (c.cache) {
      // The file has to be there before the tournament starts, since the start is when it is read.
      ASSERT_TRUE(run.Cache().Write(*c.cache));
    }
    run.StartTournament(TutorialStep::REGISTER);
    run.Settle();
    EXPECT_EQ(run.initializations, 1);
    EXPECT_EQ(run.server.RequestCount(kResult), c.requests);
    ASSERT_NE(run.table->Value(), nullptr);
    EXPECT_FALSE(run.table->Value()->places.empty());
    EXPECT_EQ(run.Cache().Exists(), c.fileKept);
    // The server paid the prize with the score and the profile loaded that balance.
    EXPECT_DOUBLE_EQ(run.tokens->Value(), 10.0);
    EXPECT_EQ(run.analytics.Count("currency_earn"), 0u);
    EXPECT_EQ(run.completed, 0);
  }
}

TEST_F(TutorialTournamentTest, AFailedRankingAtStartAsksAgainThroughTheNoInternetScreen) {
  flow.server.Enqueue(kResult, ScriptedAnswer::Fail("server_error", "down"));
  flow.server.SetFallback(kResult, ScriptedAnswer::Ok(TutorialFlowHarness::Table()));
  flow.StartTournament(TutorialStep::REGISTER);
  flow.Settle();
  // Initialization is held back until there is a table, so a failed fetch must not report it.
  EXPECT_EQ(flow.initializations, 0);
  // At the start a failed ranking goes to the no-internet screen; after a game the same failure
  // goes to the not-connected one.
  ASSERT_EQ(flow.noInternetRetries.size(), 1u);
  flow.noInternetRetries[0]();
  flow.Settle();
  EXPECT_EQ(flow.initializations, 1);
  EXPECT_EQ(flow.table->Value()->places.size(), 3u);
}

}  // namespace
}  // namespace OnboardingTests
