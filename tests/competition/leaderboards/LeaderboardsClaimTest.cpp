// The claim of finished periods against a scripted loopback backend (balances, analytics,
// once per participation, a failure left for the next notification) and the choice of the
// active league of each type.
#include <gtest/gtest.h>

#include "LeaderboardsRepoHarness.h"
#include "app/competition/leaderboards/ActiveLeaderboardsPm.h"
#include "app/competition/leaderboards/LeaderboardsClaimPm.h"
#include "support/AppAnalyticsScope.h"
#include "support/TestHttpServer.h"

namespace LeaderboardTests {
namespace {

using TestSupport::ScriptedAnswer;
using Vornek::Quintar::Data::LedaerboardType;
using Vornek::Quintar::Data::RewardData;

// Participations built by hand go into a store that plays the repository's part, and the claim
// model is started on it with a real client and a scripted server. A COMPLETED entry leads to a
// claim request; a good answer raises the two balances, sends analytics and turns the entry
// CLOSED, while a failed answer changes none of these. The tests watch all this through pointers
// they share with the model, and call Settle before checking, since the answers come
// asynchronously. The last test needs no server: it feeds the choice of active leagues from a
// store, a list of activities and an update trigger.
const char* kClaim = "leaderboard/claim";

// Builds an entry as the repository would store it. The id is made from league and start, so two
// periods of one league need different starts or the second replaces the first in the store. The
// period lasts one hour; 4 tries and place 2 are fixed, and the analytics checks below count on
// these two values.
LeaderboardParticipationDataPtr MakeParticipation(const std::string& leaderboardId, LedaerboardType type, int64_t start,
                                                  State state, RewardData reward = {}) {
  auto leaderboard = std::make_shared<Vornek::Quintar::Data::LeaderboardData>();
  leaderboard->id = leaderboardId;
  leaderboard->type = type;
  leaderboard->gameId = "blocks";
  leaderboard->isBestScore = true;
  auto p = std::make_shared<Vornek::Quintar::Data::LeaderboardParticipationData>();
  p->id = CreateParticipationId(leaderboardId, start);
  p->leaderboard = leaderboard;
  p->startUnixTime = start;
  p->startTime = Vornek::Framework::DateTimeFromUnixSeconds(start);
  p->finishTime = Vornek::Framework::DateTimeFromUnixSeconds(start + 3600);
  p->tryCount = 4;
  p->ownPlace->SetValue(2);
  p->ownReward->SetValue(reward);
  p->state->SetValue(state);
  return p;
}

RewardData Reward(uint32_t tickets, double tokens) {
  RewardData reward;
  reward.tickets = tickets;
  reward.tokens = tokens;
  return reward;
}

// Holds everything the claim model is given, so a test can fill the store before the model exists.
// env is declared first and so destroyed last, after the server and the client.
class LeaderboardsClaimTest : public ::testing::Test {
 protected:
  // claims is null when a test ends before Start. The model goes before the trigger it was given,
  // and the closing frame runs while server and client still exist.
  void TearDown() override {
    if (claims) claims->Dispose();
    ready->Dispose();
    env.runtime.StepFrame(0);
  }
  // Kept apart from the construction of the fixture because the content of the store at this
  // moment matters: a finished period already in it is claimed before the model reports readiness.
  void Start() {
    auto auth = std::make_shared<LeaderboardsRepoHarness::AuthProperty>(
        std::make_shared<const AuthenticationData>("u-7", "tok"));
    client = std::make_shared<Networking::LeaderboardsApiClient>(server.BaseUrl(), auth);
    claims = LeaderboardsClaimPm::Create({.tickets = tickets,
                                          .tokens = tokens,
                                          .apiClient = client,
                                          .participations = store,
                                          .repositoryInitialized = ready,
                                          .analytics = analytics.facade});
  }

  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  TestSupport::AppAnalyticsScope analytics{"u-7"};
  // The balances start above zero so that adding a reward can be told from overwriting with it: 10
  // tickets and a reward of 3 must give 13, not 3.
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(10);
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(1.5);
  std::shared_ptr<LeaderboardParticipationsDictionary> store = std::make_shared<LeaderboardParticipationsDictionary>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> ready =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Networking::LeaderboardsApiClient> client;
  std::shared_ptr<LeaderboardsClaimPm> claims;
};

TEST_F(LeaderboardsClaimTest, AFinishedPeriodAtStartIsClaimedBeforeReadiness) {
  server.SetFallback(kClaim, ScriptedAnswer::Ok());
  auto finished = MakeParticipation("L1", LedaerboardType::GAME_SCORE, 7200, State::COMPLETED, Reward(3, 2.5));
  auto running = MakeParticipation("L1", LedaerboardType::GAME_SCORE, 10800, State::IN_PROGRESS, Reward(1, 1));
  store->Set(finished->id, finished);
  store->Set(running->id, running);
  std::vector<std::string> journal;
  // The entry records how many claims the server had seen at the moment of readiness, so one
  // string proves both that readiness came once and that it came after the claim.
  auto sub =
      ready->Subscribe([&] { journal.push_back("ready, claimed " + std::to_string(server.RequestCount(kClaim))); });
  Start();
  EXPECT_TRUE(journal.empty());  // waits for the claim's answer
  env.Settle();
  EXPECT_EQ(journal, std::vector<std::string>{"ready, claimed 1"});
  // Both sides are parsed, so the order of the keys and the spacing do not matter.
  EXPECT_EQ(Json::parse(server.Requests(kClaim).at(0).body),
            Json::parse(R"({"id":"u-7","token":"tok","lb_id":"L1","start_unix_time":7200})"));
  EXPECT_EQ(finished->state->Value(), State::CLOSED);
  EXPECT_EQ(running->state->Value(), State::IN_PROGRESS);
  // Only the finished period pays: 10 + 3 = 13 tickets and 1.5 + 2.5 = 4 tokens. Had the running
  // one been paid too, it would be 14 and 5.
  EXPECT_EQ(tickets->Value(), 13u);
  EXPECT_DOUBLE_EQ(tokens->Value(), 4.0);
  EXPECT_EQ(analytics.Field("league_end_reward", "final_place"), "2");
  EXPECT_EQ(analytics.Field("league_end_reward", "score_type"), "game_score");
  EXPECT_EQ(analytics.Field("league_end_reward", "try_count"), "4");
  // The callback holds journal by reference, so the subscription ends before that local does.
  sub->Dispose();
}

TEST_F(LeaderboardsClaimTest, RewardsAndTheirAnalytics) {
  struct Case {
    const char* name;
    LedaerboardType type;
    RewardData reward;
    std::vector<std::string> earned;  // type:source per currency_earn
    // The amount as analytics text: 2.5 stays "2.5", and whole amounts come without decimals, "1"
    // and "0".
    const char* tokenReward;
  };
  const Case cases[] = {
      {"tokens only", LedaerboardType::GAME_SCORE, Reward(0, 2.5), {"tokens:league_score_reward"}, "2.5"},
      {"nothing", LedaerboardType::GAME_SCORE, Reward(0, 0), {}, "0"},
      {"tickets and tokens of a medals league",
       LedaerboardType::MEDALS,
       Reward(2, 1),
       {"tickets:league_medal_reward", "tokens:league_medal_reward"},
       "1"},
      {"an unknown type", LedaerboardType::UNKNOWN, Reward(1, 0), {"tickets:unknown"}, "0"},
  };
  server.SetFallback(kClaim, ScriptedAnswer::Ok());
  // The model starts on an empty store and settles, so each case below arrives as a change of the
  // store and not as its first content.
  Start();
  env.Settle();
  int64_t start = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The receiver keeps events from case to case; without the clearing, the count of one
    // league_end_reward would fail from the second case on.
    analytics.receiver->events.clear();
    // Moving the start by an hour gives each case an id of its own (3600, 7200, 10800, 14400), so
    // no case touches the closed entry of an earlier one.
    auto p = MakeParticipation("L1", c.type, start += 3600, State::COMPLETED, c.reward);
    store->Set(p->id, p);
    env.Settle();
    std::vector<std::string> earned;
    // One event goes out per currency with an amount above zero, tickets before tokens; the
    // comparison is by order. Reward(2, 1) gives two entries, Reward(0, 0) none.
    for (const auto& e : analytics.receiver->Named("currency_earn"))
      earned.push_back(e.data.Find("type")->ToString() + ":" + e.data.Find("source")->ToString());
    EXPECT_EQ(earned, c.earned);
    EXPECT_EQ(analytics.Count("league_end_reward"), 1u);
    EXPECT_EQ(analytics.Field("league_end_reward", "token_reward"), c.tokenReward);
    // Without earnings there is no currency_earn event whose league could be read.
    if (!c.earned.empty()) {
      EXPECT_EQ(analytics.Field("currency_earn", "league_id"), "L1");
    }
  }
}

TEST_F(LeaderboardsClaimTest, OneClaimPerParticipationAndAFailureWaitsForTheNextNotification) {
  // A queued answer is used once and before the fallback: the first claim fails, and the claims
  // after it succeed.
  server.Enqueue(kClaim, ScriptedAnswer::Fail("leaderboard_running", "still running"));
  server.SetFallback(kClaim, ScriptedAnswer::Ok());
  Start();
  env.Settle();
  auto p = MakeParticipation("L1", LedaerboardType::GAME_SCORE, 3600, State::COMPLETED, Reward(1, 1));
  store->Set(p->id, p);
  env.Settle();
  EXPECT_EQ(server.RequestCount(kClaim), 1u);
  // After the failure the entry stays COMPLETED, which is what lets a later notification claim it
  // again. Nothing is paid or reported yet.
  EXPECT_EQ(p->state->Value(), State::COMPLETED);
  EXPECT_EQ(tickets->Value(), 10u);
  EXPECT_EQ(analytics.Count("league_end_reward"), 0u);

  store->Set(p->id, p);  // the next update stores it again
  store->Set(p->id, p);  // and again, while the claim waits
  env.Settle();
  // Two notifications added one request, from 1 to 2: the second found a claim already under way.
  // The balance agrees, 10 + 1 = 11 and not 12.
  EXPECT_EQ(server.RequestCount(kClaim), 2u);
  EXPECT_EQ(p->state->Value(), State::CLOSED);
  EXPECT_EQ(tickets->Value(), 11u);
  store->Set(p->id, p);
  env.Settle();
  EXPECT_EQ(server.RequestCount(kClaim), 2u);  // closed: nothing to claim

  // One the store dropped while its claim was on the way does not come back.
  auto dropped = MakeParticipation("L1", LedaerboardType::GAME_SCORE, 7200, State::COMPLETED);
  store->Set(dropped->id, dropped);
  // The removal comes before Settle, so the claim's answer finds the entry gone. Storing the
  // closed entry at that point would add it again under its old id.
  store->Remove(dropped->id);
  env.Settle();
  EXPECT_FALSE(store->ContainsKey(dropped->id));
}

TEST(ActiveLeaderboardsPm, ChoosesTheLatestActivityElseTheLatestRunningParticipation) {
  TestSupport::LoopbackTestEnv env;
  auto store = std::make_shared<LeaderboardParticipationsDictionary>();
  auto activities = std::make_shared<::Rx::ReactiveCollection<LeaderboardParticipationDataPtr>>();
  auto gameScore = std::make_shared<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>>();
  auto medals = std::make_shared<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>>();
  auto updated = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();

  auto oldScore = MakeParticipation("S", LedaerboardType::GAME_SCORE, 100, State::IN_PROGRESS);
  auto newScore = MakeParticipation("S", LedaerboardType::GAME_SCORE, 200, State::IN_PROGRESS);
  auto laterScore = MakeParticipation("S2", LedaerboardType::GAME_SCORE, 300, State::IN_PROGRESS);
  auto finishedScore = MakeParticipation("S", LedaerboardType::GAME_SCORE, 400, State::COMPLETED);
  auto medal = MakeParticipation("M", LedaerboardType::MEDALS, 100, State::IN_PROGRESS);
  auto tie = MakeParticipation("M2", LedaerboardType::MEDALS, 100, State::IN_PROGRESS);
  // tie is left out here and stored later, after the first choice has been made.
  for (const auto& p : {oldScore, newScore, laterScore, finishedScore, medal}) store->Set(p->id, p);

  // Create makes a first choice at once; the checks follow without any notification.
  auto pm = ActiveLeaderboardsPm::Create({.activeGameScoreLeadeboard = gameScore,
                                          .activeMedalsLeadeboard = medals,
                                          .participations = store,
                                          .activities = activities,
                                          .leaderboardsUpdated = updated});
  // finishedScore starts later still, at 400, but is COMPLETED and does not count; among the
  // running ones 300 beats 200 and 100.
  EXPECT_EQ(gameScore->Value(), laterScore);  // no activity: the latest running one
  EXPECT_EQ(medals->Value(), medal);

  // A change of the activities leads to a new choice without the update trigger. Of the two added,
  // the later start wins (200 over 100), not the one added last.
  activities->Add(newScore);  // an activity wins over a later-started running participation
  activities->Add(oldScore);
  EXPECT_EQ(gameScore->Value(), newScore);

  store->Set(tie->id, tie);  // the store alone does not trigger a choice
  EXPECT_EQ(medals->Value(), medal);
  updated->Notify();
  EXPECT_EQ(medals->Value(), tie);  // equal start: the later entry

  medal->state->SetValue(State::CLOSED);
  tie->state->SetValue(State::CLOSED);
  updated->Notify();
  // With both medal periods closed and no medal activity, the property is emptied and does not
  // keep its last league.
  EXPECT_EQ(medals->Value(), nullptr);
  pm->Dispose();
  updated->Dispose();
}

}  // namespace
}  // namespace LeaderboardTests
