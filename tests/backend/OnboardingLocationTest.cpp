// The onboarding steps with the tutorial table and its prize, and the location checks.
#include <gtest/gtest.h>

#include "BackendHarness.h"

namespace BackendTests {
namespace {

// The onboarding tests walk one new player through the steps in order, commit-score, then
// profile-setup, then complete, and read the status back from the profile after each. A step
// called too early is refused with onboarding_step_invalid, while one already passed succeeds and
// changes nothing. The location test checks the two ways of finding a place: geoip uses the place
// set on the running service, and lookup uses the coordinates in the request. Both answer with the
// address, a blacklisted flag and the method used.
std::string Status(BackendHarness& b, const Player& player) { return b.Profile(player)["onboarding_status"]; }

TEST(Onboarding, StepsMoveForwardAndThePrizeIsCreditedOnce) {
  BackendHarness b;
  Player player = b.NewPlayer();
  EXPECT_EQ(b.Call("onboarding/info", player.Auth()).Result(), Json({{"game_id", "blocks"}}));
  // Neither the table nor the profile step is open before a score is committed.
  EXPECT_EQ(b.Call("onboarding/game-result", player.Auth()).Code(), "onboarding_step_invalid");
  EXPECT_EQ(b.Call("onboarding/profile-setup", player.Auth()).Code(), "onboarding_step_invalid");

  ASSERT_TRUE(b.Call("onboarding/commit-score", player.Auth({{"score", 1000}})).Ok());
  // The first score stands: the table below still shows 1000, and the prize and the game are
  // counted once.
  ASSERT_TRUE(b.Call("onboarding/commit-score", player.Auth({{"score", 5}})).Ok()) << "a repeat is answered as done";
  Json profile = b.Profile(player);
  EXPECT_EQ(profile["onboarding_status"], "committed");
  EXPECT_EQ(profile["items"]["token"], 1.0) << "first place's prize, once";
  EXPECT_EQ(profile["games_count"], 1);

  Json table = b.Call("onboarding/game-result", player.Auth()).Result();
  ASSERT_EQ(table.size(), 6u);
  // Places count from 0 here, so the leader has place 0 and each row's place equals its index.
  EXPECT_EQ(table[0], Json({{"id", player.id},
                            {"name", profile["name"]},
                            {"place", 0},
                            {"score", 1000},
                            {"reward", 1.0},
                            {"medals", 10}}));
  EXPECT_EQ(table[1]["id"], "bot-mia");
  EXPECT_EQ(table[1]["score"], 930);
  EXPECT_EQ(table[1]["reward"], 0.5);
  // Starts at 1 because each row is compared with the one above it. Equal scores are allowed.
  for (size_t place = 1; place < table.size(); ++place) {
    EXPECT_EQ(table[place]["place"], place);
    EXPECT_LE(table[place]["score"], table[place - 1]["score"]);
  }

  // The profile step cannot be skipped: complete is refused while the status is still committed.
  EXPECT_EQ(b.Call("onboarding/complete", player.Auth()).Code(), "onboarding_step_invalid");
  ASSERT_TRUE(b.Call("onboarding/profile-setup", player.Auth()).Ok());
  EXPECT_EQ(Status(b, player), "configured");
  ASSERT_TRUE(b.Call("onboarding/complete", player.Auth()).Ok());
  EXPECT_EQ(Status(b, player), "completed");
  EXPECT_EQ(b.Profile(player)["tutor_passed"], true);
  EXPECT_TRUE(b.Call("onboarding/profile-setup", player.Auth()).Ok());
  EXPECT_EQ(Status(b, player), "completed") << "never backwards";
}

TEST(Onboarding, ZeroScoreStillLeadsTheTable) {
  BackendHarness b;
  Player player = b.NewPlayer();
  // 0 is the hardest score to keep in front, as an opponent with any points at all would rank
  // above the player.
  ASSERT_TRUE(b.Call("onboarding/commit-score", player.Auth({{"score", 0}})).Ok());
  EXPECT_EQ(b.Call("onboarding/game-result", player.Auth()).Result()[0]["id"], player.id);
}

TEST(Location, ChecksByAddressAndByCoordinates) {
  BackendHarness b;
  Player player = b.NewPlayer();
  auto geoip = b.Call("geocoding/geoip", player.Auth()).Result();
  EXPECT_EQ(geoip, Json({{"address", {{"country", "US"}, {"region", "CA"}}}, {"blacklisted", false}, {"method", "geoip"}}));

  // The place is changed on the running service and applies from the next call. The first place is
  // refused by its region, the second whatever its region.
  b.service->Live().SetIpPlace(Backend::Place{"US", "WA"});
  EXPECT_EQ(b.Call("geocoding/geoip", player.Auth()).Result()["blacklisted"], true);
  b.service->Live().SetIpPlace(Backend::Place{"KP", "anywhere"});
  EXPECT_EQ(b.Call("geocoding/geoip", player.Auth()).Result()["blacklisted"], true) << "a whole country";

  // Coordinates that match no region are still answered with success, but count as blacklisted: an
  // unknown place is not let through.
  struct Case {
    double latitude, longitude;
    const char* region;
    bool blacklisted;
  } cases[] = {
      {37.77, -122.42, "CA", false},  // San Francisco
      {33.45, -112.07, "AZ", true},   // Phoenix
      {0.0, 0.0, "", true},           // nowhere known
  };
  for (const auto& c : cases) {
    // The address place is still the blacklisted one set above, yet San Francisco passes, so
    // lookup goes by the coordinates alone.
    auto answer = b.Call("geocoding/lookup", player.Auth({{"latitude", c.latitude}, {"longitude", c.longitude}}));
    ASSERT_TRUE(answer.Ok()) << c.latitude;
    EXPECT_EQ(answer.Result()["address"]["region"], c.region) << c.latitude;
    EXPECT_EQ(answer.Result()["blacklisted"], c.blacklisted) << c.latitude;
    EXPECT_EQ(answer.Result()["method"], "lookup");
  }
  // Latitude ends at 90 degrees, so 91 is refused as input rather than answered as an unknown
  // place.
  EXPECT_EQ(b.Call("geocoding/lookup", player.Auth({{"latitude", 91}, {"longitude", 0}})).Code(), "location_invalid");
}

}  // namespace
}  // namespace BackendTests
