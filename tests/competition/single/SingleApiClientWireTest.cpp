// Every call of the single-tournament client against the loopback backend: the exact path,
// the exact body (credentials first, unset members as null or zero) and the answer read back.
#include <gtest/gtest.h>

#include <functional>

#include "app/competition/single/TournamentsApiClient.h"
#include "support/ApiWireTable.h"
#include "support/LoopbackTestEnv.h"
#include "support/TestHttpServer.h"

using namespace Vornek::Quintar::Tournaments::Networking;
using TestSupport::Authorised;
using TestSupport::ScriptedAnswer;
using TestSupport::Started;
using TestSupport::Watch;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;

namespace {

using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;
using Client = TournamentsApiClient;
using ParticipationState = TournamentParticipationResponseData::State;

// One tournament as an object; the Tournaments row wraps it in [ ] to make the list answer. The
// line breaks inside the raw string are plain JSON whitespace. Fractions such as 1.5 are exact in
// binary, so the rows can compare them with EXPECT_EQ and need no tolerance.
const char* kTournament = R"({"id":"t1","system_name":"cup","name":"Cup","description":"d","image":"i","game":"g1",
  "state":"active","start_unix_time":1700000000,"end_unix_time":1700086400,
  "rounds":[{"start_price":{"ticket":2,"token":0.5,"ad_allowed":true,"ad_count":1},
             "rewards":[{"ticket":1,"token":0,"low_place":0,"lb_medals_ad":5}],
             "lb_score_rate":1.5,"can_restart":true,"winners":2,"max_players":4}]})";

// The state as its name here, as its number in the list answer.
const char* kParticipation = R"({"_id":"p1","tour_id":"t1","start_unix_time":1700000100,"rooms":["r1"],
  "state":"end_lose_restart","rwd":{"ticket":0,"token":1.5,"ad_allowed":false,"ad_count":0},"ad_payment":true})";

// Shared by the list row and the info row, so an element of a list and a lone object are held to
// the same values. EXPECT rather than ASSERT reports one wrong field without hiding the others.
// The start time and the rest of rwd are in the answer but not compared, so a change there would
// not show here.
void CheckParticipation(const TournamentParticipationResponseData& p) {
  EXPECT_EQ(p._id, "p1");
  EXPECT_EQ(p.tour_id, "t1");
  EXPECT_EQ(p.rooms, std::vector<std::string>{"r1"});
  EXPECT_EQ(p.state, ParticipationState::end_lose_restart);
  EXPECT_EQ(p.rwd.token, 1.5);
  EXPECT_TRUE(p.ad_payment);
}

using WireCase = TestSupport::WireCase<Client>;

// Holds no state: a row carries what its test needs, in the order test name, path, answer from the
// backend, expected body and call to make. A new client method takes a new row and no new test.
class SingleApiClientWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(SingleApiClientWire, PostsExactlyThisBody) { TestSupport::ExpectWire(GetParam()); }

// The function at the end of the table names each test after its row's first field. GoogleTest
// wants such names unique and made of letters, digits or underscores, so a space or a repeated
// name will not do.
INSTANTIATE_TEST_SUITE_P(
    Table, SingleApiClientWire,
    ::testing::Values(
        WireCase{"Games", "game/list", R"([{"id":"g1","name":"Blocks","game_type":"Blocks","gameplay":{"a":1}}])",
                 Authorised(),
                 [](Client& c) {
                   // at(0) throws on an empty list, where [0] would read past its end.
                   return Watch<std::vector<GameResponseData>>(
                       c.GetGamesAsync(), [](const auto& games) { EXPECT_EQ(games.at(0).game_type, "Blocks"); });
                 }},
        WireCase{"Tournaments", "tournament/list", std::string("[") + kTournament + "]", Authorised(),
                 [](Client& c) {
                   // ASSERT returns from the enclosing function, here the lambda, which must
                   // therefore return void. The size checks stand before list[0] and rounds[0]
                   // because those index without a bounds check.
                   return Watch<std::vector<TournamentResponseData>>(c.GetTournamentsAsync(), [](const auto& list) {
                     ASSERT_EQ(list.size(), 1u);
                     const auto& t = list[0];
                     EXPECT_EQ(t.state, TournamentResponseData::State::active);
                     EXPECT_EQ(t.game, "g1");
                     ASSERT_EQ(t.rounds.size(), 1u);
                     EXPECT_EQ(t.rounds[0].start_price.ticket, 2u);
                     EXPECT_EQ(t.rounds[0].lb_score_rate, 1.5f);
                     EXPECT_TRUE(t.rounds[0].can_restart);
                     EXPECT_EQ(t.rounds[0].winners, 2u);
                     EXPECT_EQ(t.rounds[0].max_players, 4u);
                     EXPECT_EQ(t.rounds[0].rewards.at(0).lb_medals_ad, 5u);
                   });
                 }},
        WireCase{"Participations", "tournament/participation/list",
                 std::string("[") + kParticipation + R"(,{"_id":"p2","tour_id":"t1","state":5}])",
                 Authorised(R"("tournament_id":"t1")"),
                 [](Client& c) {
                   // The two elements cover both spellings of the state: p1 has it as a string, p2
                   // as a number, and both must read as the same value.
                   return Watch<std::vector<TournamentParticipationResponseData>>(
                       c.GetTournamentParticipationListAsync("t1"), [](const auto& list) {
                         ASSERT_EQ(list.size(), 2u);
                         CheckParticipation(list[0]);
                         EXPECT_EQ(list[1].state, ParticipationState::end_lose_restart);  // 5, as a number
                         // p2 has no rooms key: a missing list reads as an empty one and does not
                         // fail the whole answer.
                         EXPECT_TRUE(list[1].rooms.empty());
                       });
                 }},
        WireCase{"Participation", "tournament/participation/info", kParticipation,
                 Authorised(R"("participation_id":"p1")"),
                 [](Client& c) {
                   return Watch<Client::ParticipationPtr>(c.GetTournamentParticipationAsync("p1"), [](const auto& p) {
                     ASSERT_TRUE(p);
                     CheckParticipation(*p);
                   });
                 }},
        WireCase{"Room", "tournament/room",
                 R"({"id":"r1","create_unix_time":10,"end_unix_time":20,"state":"close",
                     "profs":[{"id":"u-7","name":"Neo","avatar_image":"av","score":12}]})",
                 Authorised(R"("tour_id":"t1","room_id":"r1")"),
                 [](Client& c) {
                   // Both ids are strings, so the compiler would not notice them swapped; the
                   // expected body pins the first to tour_id and the second to room_id.
                   return Watch<std::shared_ptr<RoomResponseData>>(c.GetRoomAsync("t1", "r1"), [](const auto& r) {
                     ASSERT_TRUE(r);
                     EXPECT_EQ(r->state, RoomResponseData::RoomState::close);
                     EXPECT_EQ(r->profs.at(0).avatar_image, "av");
                     EXPECT_EQ(r->end_unix_time, 20);
                   });
                 }},
        WireCase{"StartParticipation", "tournament/start", kParticipation,
                 Authorised(R"("tournament_id":"t1","participation_id":null,"ad_payment":true,"start_price":0.0)"),
                 [](Client& c) {
                   // The true has to arrive as ad_payment; the two round calls below pass no such
                   // argument and send false. There is no participation yet, so participation_id
                   // goes as null instead of being left out.
                   return Watch<Client::ParticipationPtr>(c.StartNewParticipationAsync("t1", true),
                                                          [](const auto& p) { ASSERT_TRUE(p); });
                 }},
        WireCase{"StartRound", "tournament/participation/round-start", "null",
                 Authorised(R"("tournament_id":"t1","participation_id":"p1","ad_payment":false,"start_price":0.0)"),
                 [](Client& c) { return Watch(c.StartRoundAsync("t1", "p1")); }},
        WireCase{"RestartRound", "tournament/participation/round-restart", "null",
                 Authorised(R"("tournament_id":"t1","participation_id":"p1","ad_payment":false,"start_price":0.0)"),
                 [](Client& c) { return Watch(c.RestartRoundAsync("t1", "p1")); }},
        WireCase{"Commit", "tournament/commit", kParticipation, Authorised(R"("tournament_id":"t1","score":4200)"),
                 [](Client& c) {
                   // The score goes out as the integer 4200, without the .0 that start_price has
                   // in the bodies above.
                   return Watch<Client::ParticipationPtr>(c.CommitScoreAsync("t1", 4200), [](const auto& p) {
                     ASSERT_TRUE(p);
                     EXPECT_EQ(p->_id, "p1");
                   });
                 }},
        // The tournament id given is not sent.
        WireCase{"Claim", "tournament/participation/claim", "null",
                 Authorised(R"("tournament_id":null,"participation_id":"p1")"),
                 [](Client& c) { return Watch(c.ClaimParticipationRewardAsync("t1", "p1")); }}),
    [](const ::testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

}  // namespace
