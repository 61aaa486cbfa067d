// Leaderboards on the stand-in: tournament scores and medals reach the leagues of their game
// in the current period, simulated players join on schedule, the rating pages by place, a
// finished period is ranked and its claim pays the place's band once; refused requests.
#include <gtest/gtest.h>

#include "BackendHarness.h"

namespace BackendTests {
namespace {

using std::chrono::seconds;

constexpr int64_t kStart = 1709251200;  // the harness's 2024-03-01T00:00:00Z, a period start of every league
const std::string kHourly = "league-blocks-hourly";
const std::string kDaily = "league-blocks-daily";
const std::string kMedals = "league-medals-daily";

struct Leagues {
  BackendHarness b;
  Player player = b.NewPlayer();

  Answer Commit(const std::string& tournament, uint32_t score) {
    EXPECT_TRUE(b.Call("multipass-tournament/start",
                       player.Auth({{"tournament_id", tournament}, {"ad_payment", true}, {"start_price", 0}}))
                    .Ok());
    return b.Call("multipass-tournament/commit", player.Auth({{"tournament_id", tournament}, {"score", score}}));
  }
  Answer Result(const std::string& league, uint32_t count = 255, uint32_t skip = 0) {
    return b.Call("leaderboard/result", player.Auth({{"lb_id", league}, {"cnt", count}, {"skip", skip}}));
  }
  Answer Rating(const std::string& league, int64_t start, uint32_t from, uint32_t to) {
    return b.Call("leaderboard/rating",
                  player.Auth({{"lb_id", league}, {"start_unix_time", start}, {"from_place", from}, {"to_place", to}}));
  }
  Answer Claim(const std::string& league, int64_t start) {
    return b.Call("leaderboard/claim", player.Auth({{"lb_id", league}, {"start_unix_time", start}}));
  }
};

TEST(LeaderboardsStandIn, ScoresAndMedalsCountOnTheLeaguesOfTheirGame) {
  Leagues l;
  auto list = l.b.Call("leaderboard/list", l.player.Auth());
  ASSERT_TRUE(list.Ok()) << list.envelope.dump();
  ASSERT_EQ(list.Result().size(), 3u);
  EXPECT_EQ(list.Result()[0]["id"], kHourly);
  EXPECT_EQ(list.Result()[0]["start_unix_time"], kStart);
  EXPECT_EQ(list.Result()[0]["end_unix_time"], kStart + 3600);
  EXPECT_EQ(list.Result()[2]["end_unix_time"], kStart + 86400);

  ASSERT_TRUE(l.Commit("combined-main", 1500).Ok());
  ASSERT_TRUE(l.Commit("combined-main", 900).Ok());
  ASSERT_TRUE(l.Commit("ufo-daily", 99999).Ok());  // another game: no Blocks league counts it
  auto hourly = l.Result(kHourly).Result();
  ASSERT_EQ(hourly.size(), 1u);
  EXPECT_EQ(hourly[0]["start_unix_time"], kStart);
  EXPECT_EQ(hourly[0]["score"], 1500);  // the best game
  EXPECT_EQ(hourly[0]["try_count"], 2);
  EXPECT_EQ(hourly[0]["state"], 0);
  EXPECT_EQ(l.Result(kDaily).Result()[0]["score"], 2400);  // the sum
  EXPECT_TRUE(l.Result(kMedals).Result().empty());

  // A closed tournament room's claim pays medals: they count on the medals league.
  ASSERT_TRUE(l.Commit("combined-short", 100000).Ok());
  l.b.Advance(seconds(600));
  ASSERT_TRUE(
      l.b.Call("multipass-tournament/participation/claim", l.player.Auth({{"participation_id", "mpp-3"}})).Ok());
  auto medals = l.Result(kMedals).Result();
  ASSERT_EQ(medals.size(), 1u);
  EXPECT_EQ(medals[0]["score"], 10);  // first place of combined-short
}

TEST(LeaderboardsStandIn, SimulatedPlayersJoinAndTheRatingPagesByPlace) {
  Leagues l;
  ASSERT_TRUE(l.Commit("combined-main", 2000).Ok());
  EXPECT_EQ(l.Rating(kHourly, kStart, 0, 255).Result().size(), 1u);
  l.b.Advance(seconds(240 * 3));  // three simulated players have joined
  auto rows = l.Rating(kHourly, kStart, 0, 255).Result();
  ASSERT_EQ(rows.size(), 4u);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1]["score"], rows[i]["score"]);
  auto page = l.Rating(kHourly, kStart, 1, 3).Result();
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0], rows[1]);
  EXPECT_EQ(page[1], rows[2]);
  EXPECT_EQ(l.Rating(kHourly, kStart, 0, 255).Result(), rows);  // reproducible

  auto paged = l.Result(kHourly, 1, 1).Result();
  EXPECT_TRUE(paged.empty());  // one period only: nothing after skipping it
}

TEST(LeaderboardsStandIn, AFinishedPeriodIsRankedAndItsClaimPaysOnce) {
  Leagues l;
  ASSERT_TRUE(l.Commit("combined-main", 100000).Ok());  // beats every simulated player
  EXPECT_EQ(l.Claim(kHourly, kStart).Code(), "leaderboard_running");
  l.b.Advance(seconds(3600));
  auto state = l.Result(kHourly).Result()[0];
  EXPECT_EQ(state["state"], 1);
  EXPECT_EQ(state["place"], 1);
  EXPECT_EQ(state["rwd"]["ticket"], 2);
  EXPECT_EQ(l.Rating(kHourly, kStart, 0, 255).Result().size(), 13u);  // all twelve have joined

  const double tokens = l.b.Tokens(l.player);
  const auto tickets = l.b.Profile(l.player)["items"]["ticket"].get<int>();
  ASSERT_TRUE(l.Claim(kHourly, kStart).Ok());
  EXPECT_EQ(l.b.Tokens(l.player), tokens + 10);
  EXPECT_EQ(l.b.Profile(l.player)["items"]["ticket"], tickets + 2);
  EXPECT_EQ(l.Result(kHourly).Result()[0]["state"], 2);
  ASSERT_TRUE(l.Claim(kHourly, kStart).Ok());  // again: success, nothing paid
  EXPECT_EQ(l.b.Tokens(l.player), tokens + 10);

  struct Refused {
    const char* name;
    Answer answer;
    const char* code;
  };
  const Refused refused[] = {
      {"unknown league", l.Claim("no-such-league", kStart), "leaderboard_unknown"},
      {"not taken part", l.Claim(kMedals, kStart), "period_unknown"},
      {"a future period", l.Rating(kHourly, kStart + 7200, 0, 10), "period_unknown"},
      {"not a period start", l.Rating(kHourly, kStart + 5, 0, 10), "period_unknown"},
      {"rows backwards", l.Rating(kHourly, kStart, 10, 5), "field_invalid"},
      {"a page over 255", l.Result(kHourly, 256), "field_invalid"},
  };
  for (const auto& r : refused) EXPECT_EQ(r.answer.Code(), r.code) << r.name;
}

}  // namespace
}  // namespace BackendTests
