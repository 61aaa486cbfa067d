// Every call of the leaderboards client against the loopback backend: the exact path and
// body (credentials first) and the answer read back; a failure envelope reaching the caller
// unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "app/competition/leaderboards/LeaderboardsApiClient.h"
#include "support/ApiWireTable.h"
#include "support/LoopbackTestEnv.h"
#include "support/TestHttpServer.h"

using namespace Vornek::Quintar::Leaderboards::Networking;
using TestSupport::Authorised;
using TestSupport::FaultText;
using TestSupport::ScriptedAnswer;
using TestSupport::Started;
using TestSupport::Watch;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;

namespace {

using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;
using Client = LeaderboardsApiClient;

using WireCase = TestSupport::WireCase<Client>;

// Each table row names a call, its path, the canned result the server gives, the full body it must
// receive, and a lambda that makes the call. The one parameterised test hands the row to
// ExpectWire, and the lambda wraps the started task in Watch, with checks on the parsed answer
// where there is something to parse. The rows share nothing, so their order is free. The single
// test after the table sets up its own server and client, because it looks at a faulted task
// instead of a parsed result.
class LeaderboardsApiClientWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(LeaderboardsApiClientWire, PostsExactlyThisBody) { TestSupport::ExpectWire(GetParam()); }

// The name in each row becomes the last part of the test's name, so gtest needs it unique and made
// of letters, digits or underscores only. A new call of the client is covered by adding one more
// row.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaderboardsApiClientWire,
    ::testing::Values(
        WireCase{"List", "leaderboard/list",
                 R"([{"id":"L1","name":"Sprint","description":"d","image":"img",
                      "rewards":[{"ticket":2,"token":10,"low_place":0},{"ticket":0,"token":1.5,"low_place":9}],
                      "type":1,"best_score":true,"game_id":"blocks","state":3,
                      "start_unix_time":1709251200,"end_unix_time":1709254800}])",
                 Authorised(),
                 [](Client& c) {
                   return Watch<Client::LeaderboardList>(c.GetLeaderboardsAsync(), [](const auto& list) {
                     // A failed ASSERT returns from this lambda, which is enough to keep the lines
                     // below from indexing an empty list.
                     ASSERT_EQ(list.size(), 1u);
                     // The answer carries plain numbers, so this line and the next pin the mapping
                     // onto the enums: type 1 is medal and state 3 is wait_players. Renumbering
                     // either enum breaks them.
                     EXPECT_EQ(list[0].type, LeaderboardResponseData::LeaderboardType::medal);
                     EXPECT_EQ(list[0].state, LeaderboardResponseData::LeaderboardState::wait_players);
                     EXPECT_TRUE(list[0].best_score);
                     ASSERT_EQ(list[0].rewards.size(), 2u);
                     // Bands keep the order of the answer: index 1 is the band with 0 tickets, and
                     // its token amount of 1.5 must not be cut to a whole number.
                     EXPECT_EQ(list[0].rewards[1].low_place, 9u);
                     EXPECT_DOUBLE_EQ(list[0].rewards[1].token, 1.5);
                     EXPECT_EQ(list[0].end_unix_time, 1709254800);
                   });
                 }},
        WireCase{"UserStates", "leaderboard/result",
                 R"([{"id":"x","token":"y","start_unix_time":1709251200,"end_unix_time":1709254800,"score":700,
                      "place":3,"try_count":4,"rwd":{"ticket":1,"token":4},"state":1,"my_data":true}])",
                 Authorised(R"("lb_id":"L1","cnt":255,"skip":510)"),
                 [](Client& c) {
                   // The method takes the skip before the count, while the body names them cnt 255
                   // and skip 510. Two different numbers make a swap of the arguments visible.
                   return Watch<Client::UserStateList>(c.GetLeaderboardUserStatesAsync("L1", 510, 255),
                                                       [](const auto& list) {
                                                         ASSERT_EQ(list.size(), 1u);
                                                         EXPECT_EQ(list[0].start_unix_time, 1709251200);
                                                         EXPECT_EQ(list[0].try_count, 4u);
                                                         EXPECT_EQ(list[0].rwd.ticket, 1u);
                                                         EXPECT_EQ(static_cast<int>(list[0].state), 1);
                                                       });
                 }},
        WireCase{"Rating", "leaderboard/rating", R"([{"prof_id":"u-9","name":"Neo","avatar_image":"av","score":1200}])",
                 Authorised(R"("lb_id":"L1","start_unix_time":1709251200,"from_place":255,"to_place":510)"),
                 [](Client& c) {
                   // The last two arguments are the window of places: 255 goes out as from_place
                   // and 510 as to_place.
                   return Watch<Client::PlaceList>(c.GetLeaderboardPlacesAsync("L1", 1709251200, 255, 510),
                                                   [](const auto& rows) {
                                                     ASSERT_EQ(rows.size(), 1u);  // fewer than asked for
                                                     EXPECT_EQ(rows[0].prof_id, "u-9");
                                                     EXPECT_EQ(rows[0].avatar_image, "av");
                                                     EXPECT_EQ(rows[0].score, 1200u);
                                                   });
                 }},
        WireCase{"Claim", "leaderboard/claim", "null", Authorised(R"("lb_id":"L1","start_unix_time":1709251200)"),
                 [](Client& c) { return Watch(c.ClaimLeaderboardReward("L1", 1709251200)); }}),
    [](const ::testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

TEST(LeaderboardsApiClient, FailureEnvelopeReachesTheCallerUnchanged) {
  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  // The first argument is the error code and the second its text; the check on the fault below
  // looks for the text.
  server.SetFallback("leaderboard/claim", ScriptedAnswer::Fail("leaderboard_running", "Still running"));
  auto client = std::make_shared<Client>(
      server.BaseUrl(), std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>("u-7", "tok-7")));
  auto task = client->ClaimLeaderboardReward("L1", 5);
  // The task has to run to its end first; before that, IsFaulted says nothing about the answer.
  env.Complete(task);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_NE(FaultText(task).find("Still running"), std::string::npos) << FaultText(task);
  // One request means that the client does not repeat a failed claim by itself; trying again is
  // left to the caller.
  EXPECT_EQ(server.RequestCount("leaderboard/claim"), 1u);
}

}  // namespace
