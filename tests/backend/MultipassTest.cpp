// Multipass tournaments on the stand-in: a start takes the price and holds one pass, a
// commit spends it on a room that simulated opponents fill on the stand-in's clock and that
// closes on schedule, a stop gives the price back, and a claim pays a closed room's reward
// into the balances once.
#include <gtest/gtest.h>

#include "BackendHarness.h"
#include "backend/store/Multipass.h"

namespace BackendTests {
namespace {

using std::chrono::seconds;

// These tests follow one player through a tournament: Start takes the price and holds a pass,
// Commit turns the pass into a participation in a room, and Participation and Ids read that room
// back. Commit needs a held pass, so Start comes first each time. Rooms fill and close by the
// harness clock, which the tests move with Advance instead of waiting. Claims are sent directly
// through Call, because their refusals are checked as well as their payments. Balances are read
// from the profile after each step.
struct Multipass {
  BackendHarness b;
  // Members are initialised in the order they are declared, so b must stay above player, whose
  // initialiser calls it.
  Player player = b.NewPlayer();

  Answer Start(const std::string& tournament, bool ads, double price = 0) {
    return b.Call("multipass-tournament/start",
                  player.Auth({{"tournament_id", tournament}, {"participation_id", nullptr}, {"ad_payment", ads},
                               {"start_price", price}}));
  }
  Answer Commit(const std::string& tournament, uint32_t score) {
    return b.Call("multipass-tournament/commit", player.Auth({{"tournament_id", tournament}, {"score", score}}));
  }
  // For participations that must exist: an error answer is recorded as a failure here, so tests of
  // refusals make the call themselves.
  Json Participation(const std::string& id) {
    auto answer = b.Call("multipass-tournament/participation/info", player.Auth({{"participation_id", id}}));
    EXPECT_TRUE(answer.Ok()) << answer.envelope.dump();
    return answer.Result();
  }
  std::vector<std::string> Ids(const char* path) {
    std::vector<std::string> ids;
    // The answer is named so that it lives as long as the loop; looping over Result() of a
    // temporary could read an object already destroyed.
    const Answer answer = b.Call(path, player.Auth());
    for (const auto& p : answer.Result()) ids.push_back(p["id"]);
    return ids;
  }
};

TEST(MultipassStandIn, StartHoldsOnePassThatCommitSpendsAndStopGivesBack) {
  Multipass m;
  m.b.SetTokens(m.player, 10);
  // Paying 3 takes the balance from 10 to 7, and the option chosen comes back as medal_multiplier
  // 3 in the room result.
  auto start = m.Start("combined-main", false, 3);  // the x3 option
  ASSERT_TRUE(start.Ok()) << start.envelope.dump();
  EXPECT_EQ(start.Result()["tournament_pass_id"].get<std::string>().size(), 32u);
  Json profile = m.b.Profile(m.player);
  EXPECT_EQ(profile["items"]["token"], 7.0);
  EXPECT_EQ(profile["games_count"], 1);
  EXPECT_EQ(profile["tournament_pass"], Json({{"tournament_id", "combined-main"}, {"ad_payment", false}}));
  // One pass at a time: a start is refused while another is held, even when it would be paid with
  // an ad.
  EXPECT_EQ(m.Start("combined-main", true).Code(), "pass_held");

  auto commit = m.Commit("combined-main", 1500);
  ASSERT_TRUE(commit.Ok()) << commit.envelope.dump();
  const Json& p = commit.Result();
  EXPECT_EQ(p["id"], "mpp-1");
  EXPECT_EQ(p["tournament_id"], "combined-main");
  EXPECT_EQ(p["pass_count"], 1);
  EXPECT_EQ(p["reward"], Json({{"is_rewarded", false}, {"is_claimed", false}}));
  // A room opens with the player alone; opponents appear only as the clock moves.
  ASSERT_EQ(p["room_results"].size(), 1u);
  EXPECT_EQ(p["room_results"][0]["id"], m.player.id);
  EXPECT_EQ(p["room_results"][0]["medal_multiplier"], 3);
  EXPECT_EQ(p["room_close_unix_time"].get<int64_t>() - p["room_create_unix_time"].get<int64_t>(), 1800);
  EXPECT_TRUE(m.b.Profile(m.player)["tournament_pass"].is_null());
  // The commit above used up the pass, so a second score needs another start.
  EXPECT_EQ(m.Commit("combined-main", 1).Code(), "pass_missing");

  // The second pass goes to the same room; a stop gives a pass and its price back.
  ASSERT_TRUE(m.Start("combined-main", true).Ok());
  EXPECT_EQ(m.Commit("combined-main", 900).Result()["pass_count"], 2);
  // 7 - 1 leaves 6 while the pass is held, and the stop brings it back to 7. The passes already
  // committed are not refunded.
  ASSERT_TRUE(m.Start("combined-main", false, 1).Ok());
  EXPECT_EQ(m.b.Tokens(m.player), 6.0);
  ASSERT_TRUE(m.b.Call("multipass-tournament/stop", m.player.Auth()).Ok());
  EXPECT_EQ(m.b.Tokens(m.player), 7.0);
  EXPECT_TRUE(m.b.Call("multipass-tournament/stop", m.player.Auth()).Ok());  // nothing held: still fine
}

TEST(MultipassStandIn, RefusedStartsChangeNothing) {
  Multipass m;
  m.b.SetTokens(m.player, 2);
  // With a balance of 2, each price fails for one reason: 2 is affordable but not an option, 3 is
  // an option but too dear, and 0.25 is affordable but not the base price.
  struct Case {
    const char* tournament;
    bool ads;
    double price;
    const char* code;
  } cases[] = {
      {"nope", true, 0, "tournament_unknown"},
      {"combined-main", false, 2, "price_invalid"},          // options 1 and 3 only
      {"combined-main", false, 3, "balance_insufficient"},
      {"combined-short", false, 0.25, "price_invalid"},      // no options: the base price 0.5
  };
  for (const auto& c : cases) EXPECT_EQ(m.Start(c.tournament, c.ads, c.price).Code(), c.code) << c.tournament;
  EXPECT_EQ(m.b.Tokens(m.player), 2.0);
  EXPECT_TRUE(m.b.Profile(m.player)["tournament_pass"].is_null());
  // The same tournament accepts 0.5, so the refusal of 0.25 was about the price and not the
  // tournament.
  EXPECT_TRUE(m.Start("combined-short", false, 0.5).Ok());  // the base price buys the default multiplier
}

TEST(MultipassStandIn, OpponentsJoinOnScheduleAndTheRoomClosesOnTime) {
  Multipass m;
  ASSERT_TRUE(m.Start("combined-short", true).Ok());  // 5 places, 1 pass: 4 opponents, one a minute
  const std::string id = m.Commit("combined-short", 1200).Result()["id"];
  EXPECT_EQ(m.Ids("multipass-tournament/participation/active"), std::vector<std::string>{id});

  // Opponents join at 60 and 120 seconds, so after 150 there are two of them and the player: three
  // rows.
  m.b.Advance(seconds(150));
  Json two = m.Participation(id);
  ASSERT_EQ(two["room_results"].size(), 3u);
  // Kept as a copy to compare with a later answer, which must show the same opponent with the same
  // score.
  const Json opponent = two["room_results"][1];
  EXPECT_EQ(opponent["id"], "bot-1-1");
  // The drawn score must lie within the tournament's range, both ends included.
  EXPECT_GE(opponent["score"].get<uint32_t>(), 200u);
  EXPECT_LE(opponent["score"].get<uint32_t>(), 2500u);
  m.b.Advance(seconds(300));
  // At 450 seconds one opponent a minute would make seven, but only four places are left beside
  // the player.
  Json full = m.Participation(id);
  EXPECT_EQ(full["room_results"].size(), 5u);  // no more than the places
  EXPECT_EQ(full["room_results"][1], opponent);  // the same draw every time
  // A full room is not a closed one: at 450 seconds it still waits for its closing time of 600.
  EXPECT_FALSE(full["reward"]["is_rewarded"]);

  // 150 + 300 + 150 is exactly 600, so this also checks that the room counts as closed at the
  // closing second itself and moves from active to history.
  m.b.Advance(seconds(150));  // 600 s after the room opened
  EXPECT_TRUE(m.Participation(id)["reward"]["is_rewarded"]);
  EXPECT_TRUE(m.Ids("multipass-tournament/participation/active").empty());
  EXPECT_EQ(m.Ids("multipass-tournament/participation/history"), std::vector<std::string>{id});
}

TEST(MultipassStandIn, ClaimPaysTheClosedRoomOnce) {
  Multipass m;
  ASSERT_TRUE(m.Start("combined-short", true).Ok());
  const std::string id = m.Commit("combined-short", 100000).Result()["id"];  // beats every opponent
  // The two claim routes treat an open room differently: the single claim is refused with a code,
  // while the slice succeeds and leaves the id out of its answer.
  EXPECT_EQ(m.b.Call("multipass-tournament/participation/claim", m.player.Auth({{"participation_id", id}})).Code(),
            "room_open");
  auto early = m.b.Call("multipass-tournament/participation/claim-slice", m.player.Auth({{"participation_ids", {id}}}));
  EXPECT_EQ(early.Result(), Json::array());

  m.b.Advance(seconds(600));
  const double before = m.b.Tokens(m.player);
  // Ids that are unknown or malformed are skipped without failing the request, and the answer
  // lists only what was claimed.
  auto slice = m.b.Call("multipass-tournament/participation/claim-slice",
                        m.player.Auth({{"participation_ids", {id, "mpp-99", "not-an-id"}}}));
  EXPECT_EQ(slice.Result(), Json::array({id}));
  EXPECT_EQ(m.b.Tokens(m.player), before + 2.0);  // first place of combined-short
  EXPECT_TRUE(m.Participation(id)["reward"]["is_claimed"]);
  // Claiming again by the other route succeeds and pays nothing, so both routes must respect the
  // same claimed mark.
  ASSERT_TRUE(m.b.Call("multipass-tournament/participation/claim", m.player.Auth({{"participation_id", id}})).Ok());
  EXPECT_EQ(m.b.Tokens(m.player), before + 2.0);
  // Medals are read straight from the accounts table. 10 is a single first place, so the repeated
  // claim added none.
  EXPECT_EQ(m.b.service->Routes().Locked([&](Backend::Database& db) {
    auto row = db.Query("SELECT medals FROM accounts WHERE id = ?", m.player.id);
    row.Next();
    return row.Int(0);
  }),
            10);

  Player other = m.b.NewPlayer();
  EXPECT_EQ(m.b.Call("multipass-tournament/participation/claim", other.Auth({{"participation_id", id}})).Code(),
            "participation_unknown");
}

TEST(MultipassStandIn, CatalogueAnswersAndChangesWhileRunning) {
  Multipass m;
  // The unknown id is dropped from the slice without an error, and ufo-daily stays first as it was
  // asked for. Asking for one unknown tournament by itself is an error, as the info call below
  // shows.
  auto slice = m.b.Call("multipass-tournament/slice",
                        m.player.Auth({{"tournament_id", nullptr}, {"tournament_ids", {"ufo-daily", "gone", "combined-main"}}}));
  ASSERT_TRUE(slice.Ok());
  ASSERT_EQ(slice.Result().size(), 2u);
  EXPECT_EQ(slice.Result()[0]["id"], "ufo-daily");
  EXPECT_EQ(m.b.Call("multipass-tournament/info", m.player.Auth({{"tournament_id", "gone"}})).Code(), "tournament_unknown");
  EXPECT_EQ(m.b.Call("game/list", m.player.Auth()).Result()[0]["gameplay"]["gameDurationSeconds"], 120);

  // A participation whose tournament is withdrawn is listed no more.
  ASSERT_TRUE(m.Start("ufo-daily", true).Ok());
  ASSERT_TRUE(m.Commit("ufo-daily", 10).Ok());
  // The removal runs under the routes' lock on the live database, and the next call sees it
  // without a restart.
  m.b.service->Routes().Locked([](Backend::Database& db) { Backend::Multipass::RemoveTournament(db, "ufo-daily"); });
  EXPECT_TRUE(m.Ids("multipass-tournament/participation/list").empty());
  // combined-main and combined-short remain.
  EXPECT_EQ(m.b.Call("multipass-tournament/list", m.player.Auth()).Result().size(), 2u);
}

}  // namespace
}  // namespace BackendTests
