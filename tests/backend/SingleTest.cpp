// Single tournaments on the stand-in: a participation starts without a room, each round's
// room is named once its score is in, is ranked against simulated opponents when its time is
// over (the best go on, the others lose or may play again), and a claim pays the last room's
// place once.
#include <gtest/gtest.h>

#include "BackendHarness.h"

namespace BackendTests {
namespace {

using std::chrono::seconds;

struct Single {
  BackendHarness b;
  Player player = b.NewPlayer();

  Answer Post(const char* path, Json fields) { return b.Call(path, player.Auth(std::move(fields))); }
  Json Start(const std::string& tournament, bool ads) {
    auto answer =
        Post("tournament/start",
             {{"tournament_id", tournament}, {"participation_id", nullptr}, {"ad_payment", ads}, {"start_price", 0}});
    EXPECT_TRUE(answer.Ok()) << answer.envelope.dump();
    return answer.Result();
  }
  Answer Round(const std::string& tournament, const std::string& id, bool restart = false) {
    return Post(restart ? "tournament/participation/round-restart" : "tournament/participation/round-start",
                {{"tournament_id", tournament}, {"participation_id", id}, {"ad_payment", false}, {"start_price", 0}});
  }
  Answer Commit(const std::string& tournament, uint32_t score) {
    return Post("tournament/commit", {{"tournament_id", tournament}, {"score", score}});
  }
  Json Info(const std::string& id) {
    return Post("tournament/participation/info", {{"participation_id", id}}).Result();
  }
};

TEST(SingleStandIn, RoundsAreRankedOnScheduleAndTheLastOneIsClaimedOnce) {
  Single s;
  const std::string cup = "rounds-blocks";  // round 1: four players, three go on; round 2: one ticket, one winner
  const Json started = s.Start(cup, true);
  const std::string id = started["_id"];
  EXPECT_EQ(started["state"], "open");
  EXPECT_TRUE(started["rooms"].empty());
  EXPECT_EQ(s.Commit(cup, 10).Code(), "round_not_started");

  ASSERT_TRUE(s.Round(cup, id).Ok());
  EXPECT_EQ(s.Info(id)["state"], "game");
  EXPECT_TRUE(s.Info(id)["rooms"].empty()) << "named once its score is in";
  ASSERT_TRUE(s.Commit(cup, 500).Ok());
  Json info = s.Info(id);
  EXPECT_EQ(info["state"], "commit");
  ASSERT_EQ(info["rooms"].size(), 1u);
  const std::string room = info["rooms"][0];
  EXPECT_EQ(s.Post("tournament/participation/claim", {{"participation_id", id}}).Code(), "participation_state_invalid");

  s.b.Advance(seconds(120));
  auto opened = s.Post("tournament/room", {{"tour_id", cup}, {"room_id", room}});
  EXPECT_EQ(opened.Result()["state"], "open");
  EXPECT_EQ(opened.Result()["profs"].size(), 3u) << "the player and two opponents so far";
  s.b.Advance(seconds(200));
  auto closed = s.Post("tournament/room", {{"tour_id", cup}, {"room_id", room}});
  EXPECT_EQ(closed.Result()["state"], "end");
  EXPECT_EQ(closed.Result()["profs"].size(), 4u);
  EXPECT_EQ(s.Info(id)["state"], "open") << "won: on to the next round";

  // The second round by ads costs nothing; the best score wins it.
  const uint32_t ticketsBefore = s.b.Profile(s.player)["items"]["ticket"];
  ASSERT_TRUE(s.Round(cup, id).Ok());
  ASSERT_TRUE(s.Commit(cup, 500).Ok());
  s.b.Advance(seconds(301));
  EXPECT_EQ(s.Info(id)["state"], "end_win");
  const double tokensBefore = s.b.Profile(s.player)["items"]["token"];
  ASSERT_TRUE(s.Post("tournament/participation/claim", {{"tournament_id", nullptr}, {"participation_id", id}}).Ok());
  ASSERT_TRUE(s.Post("tournament/participation/claim", {{"participation_id", id}}).Ok()) << "again: success";
  EXPECT_EQ(s.Info(id)["state"], "end_claim");
  EXPECT_EQ(s.b.Profile(s.player)["items"]["token"], tokensBefore + 3) << "first place, paid once";
  EXPECT_EQ(s.b.Profile(s.player)["items"]["ticket"], ticketsBefore);
}

TEST(SingleStandIn, LostRoundEndsOrIsPlayedAgainAndPaidRoundsCheckTheBalance) {
  Single s;
  const std::string cup = "rounds-blocks";
  const std::string id = s.Start(cup, false)["_id"];  // the first round costs nothing
  ASSERT_TRUE(s.Round(cup, id).Ok());
  ASSERT_TRUE(s.Commit(cup, 0).Ok());
  s.b.Advance(seconds(301));
  const Json info = s.Info(id);
  const std::string state = info["state"];
  // Three of four go on: with score 0 the player goes on only when an opponent scored 0 too.
  ASSERT_TRUE(state == "end_lose_restart" || state == "open") << state;
  if (state == "end_lose_restart") {
    EXPECT_EQ(s.Round(cup, id).Code(), "participation_state_invalid");
    ASSERT_TRUE(s.Round(cup, id, true).Ok()) << "round 1 can be played again";
    EXPECT_TRUE(s.Info(id)["rooms"].empty()) << "its lost room is replaced";
    ASSERT_TRUE(s.Commit(cup, 900).Ok());
    s.b.Advance(seconds(301));
    EXPECT_EQ(s.Info(id)["state"], "open");
  }
  // A paid entry pays the second round's ticket.
  const uint32_t tickets = s.b.Profile(s.player)["items"]["ticket"];
  ASSERT_TRUE(s.Round(cup, id).Ok());
  EXPECT_EQ(s.b.Profile(s.player)["items"]["ticket"], tickets - 1);
  EXPECT_EQ(s.Post("tournament/start", {{"tournament_id", "nope"}, {"ad_payment", true}}).Code(), "tournament_unknown");
}

}  // namespace
}  // namespace BackendTests
