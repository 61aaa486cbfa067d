// Every call of the multipass client against the loopback backend: the exact path, the
// exact body (credentials first, unset members as null or zero) and the answer read back;
// and a failure envelope reaching the caller unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "app/competition/multipass/MultipassTournamentsApiClient.h"
#include "support/ApiWireTable.h"
#include "support/LoopbackTestEnv.h"
#include "support/TestHttpServer.h"

using namespace Vornek::Quintar::Tournaments::Networking;
using TestSupport::Authorised;
using TestSupport::FaultText;
using TestSupport::ScriptedAnswer;
using TestSupport::Started;
using TestSupport::Watch;
using Vornek::Framework::Async::Task;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;

namespace {

using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;

const char* kTournament = R"({"id":"t1","name":"Daily","system_name":"daily","game_id":"g1","enabled":true,
  "start_price":{"ticket":1,"token":0.5,"ad_allowed":true,"ad_count":2},
  "rewards":[{"ticket":3,"token":1.25,"low_place":0,"lb_medals_ad":7,
              "options":[{"token":2,"medal_multiplier":2,"lb_medals":20}]}],
  "room_size":5,"max_participant_passes":3})";

const char* kParticipation = R"({"id":"p1","tournament_id":"t1","room_id":"r1","pass_count":1,
  "reward":{"is_rewarded":true,"is_claimed":false},
  "room_results":[{"id":"u-7","name":"Neo","avatar_image":"av","score":120,"ad_payment":true,"medal_multiplier":2}],
  "create_unix_time":1700000000,"room_create_unix_time":1700000001,"room_close_unix_time":1700003600})";

void CheckTournament(const MultipassTournamentResponseData& t) {
  EXPECT_EQ(t.system_name, "daily");
  EXPECT_EQ(t.start_price.ticket, 1u);
  EXPECT_EQ(t.start_price.ad_count, 2u);
  EXPECT_TRUE(t.start_price.options.empty());  // absent: empty
  ASSERT_EQ(t.rewards.size(), 1u);
  EXPECT_EQ(t.rewards[0].lb_medals_ad, 7u);
  EXPECT_EQ(t.rewards[0].options.at(0).lb_medals, 20u);
  EXPECT_EQ(t.room_size, 5u);
  EXPECT_EQ(t.max_participant_passes, 3u);
}

void CheckParticipation(const MultipassTournamentParticipationResponseData& p) {
  EXPECT_EQ(p.tournament_id, "t1");
  EXPECT_TRUE(p.reward.is_rewarded);
  EXPECT_FALSE(p.reward.is_claimed);
  ASSERT_EQ(p.room_results.size(), 1u);
  EXPECT_EQ(p.room_results[0].avatar_image, "av");
  EXPECT_TRUE(p.room_results[0].ad_payment);
  EXPECT_EQ(p.room_results[0].medal_multiplier, 2u);
  EXPECT_EQ(p.room_close_unix_time, 1700003600);
}

using WireCase = TestSupport::WireCase<MultipassTournamentsApiClient>;

class MultipassApiClientWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(MultipassApiClientWire, PostsExactlyThisBody) { TestSupport::ExpectWire(GetParam()); }

using Client = MultipassTournamentsApiClient;

INSTANTIATE_TEST_SUITE_P(
    Table, MultipassApiClientWire,
    ::testing::Values(
        WireCase{"Games", "game/list",
                 R"([{"id":"g1","name":"Blocks","game_type":"Blocks","image_url":"u","gameplay":{"gameDurationSeconds":90}},
                     {"id":"g2","name":"Ufo","game_type":"UfoRush"}])",
                 Authorised(),
                 [](Client& c) {
                   return Watch<std::vector<GameResponseData>>(c.GetGamesAsync(), [](const auto& games) {
                     ASSERT_EQ(games.size(), 2u);
                     EXPECT_EQ(games[0].game_type, "Blocks");
                     EXPECT_EQ(games[0].gameplay.text, R"({"gameDurationSeconds":90})");
                     EXPECT_TRUE(games[1].gameplay.IsNull());
                   });
                 }},
        WireCase{"Tournament", "multipass-tournament/info", kTournament,
                 Authorised(R"("tournament_id":"t1","tournament_ids":null)"),
                 [](Client& c) {
                   return Watch<std::shared_ptr<MultipassTournamentResponseData>>(
                       c.GetTournamentAsync("t1"), [](const auto& t) {
                         ASSERT_TRUE(t);
                         CheckTournament(*t);
                       });
                 }},
        WireCase{"Slice", "multipass-tournament/slice", std::string("[") + kTournament + "]",
                 Authorised(R"("tournament_id":null,"tournament_ids":["t1","t2"])"),
                 [](Client& c) {
                   return Watch<Client::TournamentList>(c.GetTournamentsSliceAsync({"t1", "t2"}), [](const auto& list) {
                     ASSERT_EQ(list.size(), 1u);  // fewer than asked for
                     CheckTournament(list[0]);
                   });
                 }},
        WireCase{"AllTournaments", "multipass-tournament/list", "[]", Authorised(),
                 [](Client& c) {
                   return Watch<Client::TournamentList>(c.GetAllTournamentsAsync(),
                                                        [](const auto& list) { EXPECT_TRUE(list.empty()); });
                 }},
        WireCase{"AllParticipations", "multipass-tournament/participation/list", "null", Authorised(),
                 [](Client& c) {
                   return Watch<Client::ParticipationList>(c.GetAllTournamentParticipationListAsync(),
                                                           [](const auto& list) { EXPECT_TRUE(list.empty()); });
                 }},
        WireCase{"ActiveParticipations", "multipass-tournament/participation/active",
                 std::string("[") + kParticipation + "]", Authorised(),
                 [](Client& c) {
                   return Watch<Client::ParticipationList>(c.GetActiveTournamentParticipationListAsync(),
                                                           [](const auto& list) {
                                                             ASSERT_EQ(list.size(), 1u);
                                                             CheckParticipation(list[0]);
                                                           });
                 }},
        WireCase{"HistoryParticipations", "multipass-tournament/participation/history", "[]", Authorised(),
                 [](Client& c) {
                   return Watch<Client::ParticipationList>(c.GetHistoryTournamentParticipationListAsync(),
                                                           [](const auto& list) { EXPECT_TRUE(list.empty()); });
                 }},
        WireCase{"Participation", "multipass-tournament/participation/info", kParticipation,
                 Authorised(R"("participation_id":"p1")"),
                 [](Client& c) {
                   return Watch<std::shared_ptr<MultipassTournamentParticipationResponseData>>(
                       c.GetTournamentParticipationAsync("p1"), [](const auto& p) {
                         ASSERT_TRUE(p);
                         CheckParticipation(*p);
                       });
                 }},
        WireCase{"StartByAds", "multipass-tournament/start", R"({"tournament_pass_id":"pass-1"})",
                 Authorised(R"("tournament_id":"t1","participation_id":null,"ad_payment":true,"start_price":0.0)"),
                 [](Client& c) {
                   return Watch<std::shared_ptr<GameStartResponseData>>(c.StartNewGameAsync("t1", true),
                                                                        [](const auto& r) {
                                                                          ASSERT_TRUE(r);
                                                                          EXPECT_EQ(r->tournament_pass_id, "pass-1");
                                                                        });
                 }},
        WireCase{"StartPaid", "multipass-tournament/start", R"({"tournament_pass_id":"pass-2"})",
                 Authorised(R"("tournament_id":"t1","participation_id":null,"ad_payment":false,"start_price":2.5)"),
                 [](Client& c) {
                   return Watch<std::shared_ptr<GameStartResponseData>>(c.StartNewGameAsync("t1", 2.5),
                                                                        [](const auto& r) {
                                                                          ASSERT_TRUE(r);
                                                                          EXPECT_EQ(r->tournament_pass_id, "pass-2");
                                                                        });
                 }},
        WireCase{"Commit", "multipass-tournament/commit", kParticipation,
                 Authorised(R"("tournament_id":"t1","score":4200)"),
                 [](Client& c) {
                   return Watch<std::shared_ptr<MultipassTournamentParticipationResponseData>>(
                       c.CommitScoreAsync("t1", 4200), [](const auto& p) {
                         ASSERT_TRUE(p);
                         EXPECT_EQ(p->id, "p1");
                       });
                 }},
        // Any result of a successful envelope will do.
        WireCase{"Stop", "multipass-tournament/stop", R"({"whatever":1})", Authorised(),
                 [](Client& c) { return Watch(c.RevokeTournamentPassAsync()); }},
        WireCase{"Claim", "multipass-tournament/participation/claim", "[1,2]",
                 Authorised(R"("participation_id":"p1","participation_ids":null)"),
                 [](Client& c) { return Watch(c.ClaimParticipationRewardAsync("p1")); }},
        WireCase{"ClaimSliceEmpty", "multipass-tournament/participation/claim-slice", "[]",
                 Authorised(R"("participation_id":null,"participation_ids":[])"),
                 [](Client& c) {
                   return Watch<std::vector<std::string>>(c.ClaimParticipationSliceRewardAsync({}),
                                                          [](const auto& ids) { EXPECT_TRUE(ids.empty()); });
                 }},
        WireCase{"ClaimSlice", "multipass-tournament/participation/claim-slice", R"(["p2"])",
                 Authorised(R"("participation_id":null,"participation_ids":["p1","p2"])"),
                 [](Client& c) {
                   return Watch<std::vector<std::string>>(c.ClaimParticipationSliceRewardAsync({"p1", "p2"}),
                                                          [](const auto& ids) {
                                                            EXPECT_EQ(ids, std::vector<std::string>{"p2"});
                                                          });
                 }}),
    [](const ::testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

TEST(MultipassApiClient, FailureEnvelopeReachesTheCallerUnchanged) {
  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  server.SetFallback("multipass-tournament/commit", ScriptedAnswer::Fail("no_pass", "No tournament pass"));
  auto client = std::make_shared<MultipassTournamentsApiClient>(
      server.BaseUrl(), std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>("u-7", "tok-7")));
  auto task = client->CommitScoreAsync("t1", 5);
  env.Complete(task);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_NE(FaultText(task).find("No tournament pass"), std::string::npos) << FaultText(task);
  EXPECT_EQ(server.RequestCount("multipass-tournament/commit"), 1u);  // an answered failure is not retried
}

}  // namespace
