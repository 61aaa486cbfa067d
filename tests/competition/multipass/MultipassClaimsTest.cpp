// The claims against a scripted loopback backend: the start-up slice (also empty, also
// answered in part), single claims on each closed store (one request at a time per
// participation, again after a failure), what a claim pays and reports, and a record the
// repository dropped while its claim ran.
#include <gtest/gtest.h>

#include "MultipassRepoHarness.h"
#include "app/competition/multipass/MultipassTournamentsClaimPm.h"
#include "support/AppAnalyticsScope.h"
#include "support/TestHttpServer.h"

namespace MultipassTests {
namespace {

using TestSupport::ScriptedAnswer;

// These paths key the scripted answers and also look up the recorded requests, so both sides of a
// test name the same endpoint.
const char* kClaim = "multipass-tournament/participation/claim";
const char* kClaimSlice = "multipass-tournament/participation/claim-slice";

Vornek::Quintar::Data::RewardData Reward(uint32_t tickets, double tokens, uint32_t medals = 0) {
  Vornek::Quintar::Data::RewardData reward;
  reward.tickets = tickets;
  reward.tokens = tokens;
  reward.medals = medals;
  return reward;
}

class MultipassClaimsTest : public ::testing::Test {
 protected:
  // The fallbacks answer whatever a test does not enqueue: a single claim succeeds, and the slice
  // answer names nobody, so start-up alone pays nothing. The trigger is subscribed here, before
  // Start() creates the pm, so that its first firing is counted.
  void SetUp() override {
    tournament->id = "t1";
    tournament->systemName = "daily";
    server.SetFallback(kClaim, ScriptedAnswer::Ok());
    server.SetFallback(kClaimSlice, ScriptedAnswer::Ok("[]"));
    subscriptions.push_back(ready->Subscribe([this] { ++readyCount; }));
  }
  // The pm is null if a test never called Start(). It goes before the subscriptions, and the last
  // frame is stepped while the fixture's members still exist, so work left queued by the disposal
  // does not run against destroyed objects.
  void TearDown() override {
    if (pm) pm->Dispose();
    for (auto& s : subscriptions) s->Dispose();
    env.runtime.StepFrame(0);
  }

  // When this is called decides what is tested: records added before Start() are candidates for
  // the start-up slice, while a closed one added afterwards sets off a single claim through the
  // dictionary's store.
  MultipassTournamentParticipationDataPtr Add(const std::string& id, State state,
                                              Vornek::Quintar::Data::RewardData reward = {}) {
    auto p = std::make_shared<MultipassTournamentParticipationData>();
    p->id = id;
    p->roomId = "room-" + id;
    p->ownBestScore = 800;
    p->ownBestPlace = 2;
    p->ownTotalReward = reward;
    p->tournament = tournament;
    // Must come before the store below, because an observer of the dictionary reads the state as
    // soon as the record is set.
    p->state->SetValue(state);
    participations->Set(id, p);
    return p;
  }
  // Kept out of SetUp() so that a test can first add records and enqueue the slice answer.
  // Creating the pm is what leads to the slice request.
  void Start() {
    auto auth =
        std::make_shared<MultipassRepoHarness::AuthProperty>(std::make_shared<const AuthenticationData>("u-7", "tok"));
    client = std::make_shared<Networking::MultipassTournamentsApiClient>(server.BaseUrl(), auth);
    pm = MultipassTournamentsClaimPm::Create({tickets, tokens, client, participations, ready, analytics.facade});
  }
  // An unknown id also reads as OPEN, so only an expected CLOSE or CLAIMED proves that the record
  // is still stored.
  State StateOf(const std::string& id) const {
    MultipassTournamentParticipationDataPtr p;
    return participations->TryGetValue(id, p) ? p->state->Value() : State::OPEN;
  }
  // Throws when fewer than i + 1 requests arrived, so a request that was never sent fails the test
  // here.
  Json Sent(const char* path, size_t i = 0) const { return Json::parse(server.Requests(path).at(i).body); }

  TestSupport::LoopbackTestEnv env;
  TestSupport::AppAnalyticsScope analytics{"u-7"};
  TestSupport::TestHttpServer server;
  std::shared_ptr<Networking::MultipassTournamentsApiClient> client;
  std::shared_ptr<MultipassTournamentsClaimPm> pm;
  MultipassTournamentDataPtr tournament = std::make_shared<MultipassTournamentData>();
  std::shared_ptr<MultipassParticipationsDictionary> participations =
      std::make_shared<MultipassParticipationsDictionary>();
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(3);
  // 0.1 shows up binary rounding: adding 0.2 as plain doubles gives 0.30000000000000004, which is
  // not equal to 0.3.
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(0.1);
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> ready =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  int readyCount = 0;
  std::vector<::Rx::DisposablePtr> subscriptions;
};

TEST_F(MultipassClaimsTest, StartUpClaimsTheClosedOnesInOneRequestAndAppliesWhatTheServerClaimed) {
  Add("p1", State::CLOSE, Reward(1, 0.2));
  Add("p2", State::OPEN, Reward(0, 5));
  Add("p3", State::CLOSE, Reward(0, 2));
  Add("p4", State::CLAIMED, Reward(0, 9));
  // The answer repeats p1 and names p9, which is not stored. p1 must be paid once and p9 ignored:
  // tickets go 3 + 1 = 4 and tokens 0.1 + 0.2 = 0.3.
  server.Enqueue(kClaimSlice, ScriptedAnswer::Ok(R"(["p1","p9","p1"])"));
  Start();
  env.Settle();
  // The open p2 and the already claimed p4 are left out, although both carry rewards.
  EXPECT_EQ(Sent(kClaimSlice)["participation_ids"], Json::array({"p1", "p3"}));
  EXPECT_EQ(readyCount, 1);
  EXPECT_EQ(StateOf("p1"), State::CLAIMED);
  EXPECT_EQ(StateOf("p3"), State::CLOSE) << "not named by the answer";
  EXPECT_EQ(tickets->Value(), 4u);
  EXPECT_EQ(tokens->Value(), 0.3) << "once, in decimal";
  EXPECT_EQ(server.RequestCount(kClaim), 0u);

  // p3 is claimed alone the next time the repository stores it.
  participations->Set("p3", participations->operator[]("p3"));
  env.Settle();
  EXPECT_EQ(Sent(kClaim)["participation_id"], "p3");
  EXPECT_EQ(StateOf("p3"), State::CLAIMED);
  EXPECT_EQ(tokens->Value(), 2.3);
  // A second round gives the store of the now claimed p3 the chance to set off another request,
  // which the count below rules out.
  env.Settle();
  EXPECT_EQ(server.RequestCount(kClaim), 1u) << "its own claimed store stops there";
}

TEST_F(MultipassClaimsTest, WithNothingClosedTheSliceGoesEmptyAndAFailedOneStillStarts) {
  Add("p1", State::OPEN);
  // The failure is queued for the slice only, and ready must still fire once, or everything
  // waiting for it would be stuck after a failed start-up.
  server.Enqueue(kClaimSlice, ScriptedAnswer::Fail("internal", "down"));
  Start();
  env.Settle();
  EXPECT_EQ(Sent(kClaimSlice)["participation_ids"], Json::array());
  EXPECT_EQ(readyCount, 1);
  EXPECT_EQ(tokens->Value(), 0.1);
}

TEST_F(MultipassClaimsTest, OneRequestPerParticipationAtATimeAndAgainAfterAFailure) {
  Start();
  env.Settle();
  // Queued for one answer: the first claim takes this failure and the second falls back to the
  // success from SetUp().
  server.Enqueue(kClaim, ScriptedAnswer::Fail("room_open", "still running"));
  auto p = Add("p1", State::CLOSE, Reward(0, 1));
  participations->Set("p1", p);  // a refresh storing it again at once
  env.Settle();
  EXPECT_EQ(server.RequestCount(kClaim), 1u);
  EXPECT_EQ(StateOf("p1"), State::CLOSE);
  EXPECT_EQ(tokens->Value(), 0.1);

  // The failed claim left the record at CLOSE, so storing it again is enough for a new request.
  // This time it pays: 0.1 + 1 = 1.1.
  participations->Set("p1", p);
  env.Settle();
  EXPECT_EQ(server.RequestCount(kClaim), 2u);
  EXPECT_EQ(StateOf("p1"), State::CLAIMED);
  EXPECT_EQ(tokens->Value(), 1.1);
}

TEST_F(MultipassClaimsTest, WhatAClaimPaysAndReports) {
  Start();
  env.Settle();
  // Tokens go 0.1 + 2.5 = 2.6. The reward has no tickets, so just two earn events are expected,
  // tokens first and then medals.
  Add("p1", State::CLOSE, Reward(0, 2.5, 10));
  env.Settle();
  EXPECT_EQ(tickets->Value(), 3u);
  EXPECT_EQ(tokens->Value(), 2.6);
  auto earned = analytics.receiver->Named("currency_earn");
  ASSERT_EQ(earned.size(), 2u);
  EXPECT_EQ(earned[0].data.Find("type")->ToString(), "tokens");
  EXPECT_EQ(earned[0].data.Find("balance_old")->ToString(), "0.1");
  EXPECT_EQ(earned[0].data.Find("balance_new")->ToString(), "2.6");
  EXPECT_EQ(earned[0].data.Find("source")->ToString(), "tour_common");
  EXPECT_EQ(earned[0].data.Find("tour_system_name")->ToString(), "daily");
  EXPECT_EQ(earned[0].data.Find("room_id")->ToString(), "room-p1");
  EXPECT_EQ(earned[1].data.Find("type")->ToString(), "medals");
  EXPECT_EQ(earned[1].data.Find("amount")->ToString(), "10");
  EXPECT_EQ(analytics.Field("room_end", "final_place"), "2");
  EXPECT_EQ(analytics.Field("room_end", "medal_reward"), "10");
}

TEST_F(MultipassClaimsTest, ARecordDroppedWhileItsClaimRunsIsPaidButNotStoredBack) {
  Start();
  env.Settle();
  // There is no Settle() between this and the removal, so the claim is under way but its answer
  // has not been handled when the record goes.
  auto p = Add("p1", State::CLOSE, Reward(0, 1));
  // The repository withdraws the tournament before the answer is in.
  participations->Remove("p1");
  p->Dispose();
  env.Settle();
  EXPECT_EQ(server.RequestCount(kClaim), 1u);
  EXPECT_FALSE(participations->ContainsKey("p1"));
  EXPECT_EQ(tokens->Value(), 1.1) << "the server paid it";
}

}  // namespace
}  // namespace MultipassTests
