// The profile record and the calls that change it: name, avatar, version, session count
// and the server-synced custom properties.
#include <gtest/gtest.h>

#include "BackendHarness.h"

namespace BackendTests {
namespace {

// These tests change a player's record through the profile routes and read it back, mostly from
// the profile and once from the accounts table. Refused changes are checked by their code and by
// the name staying as it was. Sessions depend on the harness clock, which the test moves itself.
// The configuration test stands apart: it needs no player and compares the answer with the fixture
// data the service has loaded.
TEST(Profile, NameAndAvatarChangesShowInTheProfile) {
  BackendHarness b;
  Player player = b.NewPlayer();
  ASSERT_TRUE(b.Call("profile/change-name", player.Auth({{"name", "  Zoë Quinn "}})).Ok());
  ASSERT_TRUE(b.Call("profile/change-avatar", player.Auth({{"avatar_image", "avatar_03"}})).Ok());
  Json profile = b.Profile(player);
  // Spaces around the name are trimmed, the one inside it is kept, and letters beyond ASCII are
  // accepted.
  EXPECT_EQ(profile["name"], "Zoë Quinn");
  EXPECT_EQ(profile["avatar_image"], "avatar_03");
}

TEST(Profile, InvalidNamesAndAvatarsAreRefused) {
  BackendHarness b;
  Player player = b.NewPlayer();
  // value is a std::string because some cases build theirs. 25 characters is one more than a name
  // may have, as the 24 accepted at the end of the test show, and a tab inside a name is refused
  // although outer spaces are only trimmed.
  struct Case {
    const char* path;
    const char* key;
    std::string value;
    const char* code;
  } cases[] = {
      {"profile/change-name", "name", "", "name_invalid"},
      {"profile/change-name", "name", "   ", "name_invalid"},
      {"profile/change-name", "name", std::string(25, 'x'), "name_invalid"},
      {"profile/change-name", "name", "tab\there", "name_invalid"},
      {"profile/change-avatar", "avatar_image", "", "avatar_invalid"},
      {"profile/change-avatar", "avatar_image", std::string(65, 'a'), "avatar_invalid"},
  };
  std::string before = b.Profile(player)["name"];
  for (const auto& c : cases)
    EXPECT_EQ(b.Call(c.path, player.Auth({{c.key, c.value}})).Code(), c.code) << c.path << " '" << c.value << "'";
  EXPECT_EQ(b.Profile(player)["name"], before);
  EXPECT_TRUE(b.Call("profile/change-name", player.Auth({{"name", std::string(24, 'x')}})).Ok());
}

TEST(Profile, SessionNumberGrowsAfterAPause) {
  BackendHarness b;
  Player player = b.NewPlayer();
  // Each use is a real update-session request, so calling it to read the number also tells the
  // backend that the player is active.
  auto session = [&] { return b.Call("profile/update-session", player.Auth()).Result()["session_id"].get<int>(); };
  EXPECT_EQ(session(), 1);
  b.Advance(std::chrono::minutes(1));
  EXPECT_EQ(session(), 1) << "the one-minute keep-alive stays in the session";
  // After a gap of 31 minutes the next request opens a new session, and the number rises by one.
  b.Advance(std::chrono::minutes(31));
  EXPECT_EQ(session(), 2);
}

TEST(Profile, CustomPropertiesAreKeptAndReplaced) {
  BackendHarness b;
  Player player = b.NewPlayer();
  // Values are JSON written as text and are stored as sent: true stays a string, and the quotes
  // around seen are kept.
  ASSERT_TRUE(b.Call("profile/set-property", player.Auth({{"key", "SOUNDS"}, {"value", "true"}})).Ok());
  ASSERT_TRUE(b.Call("profile/set-property", player.Auth({{"key", "HINT"}, {"value", "\"seen\""}})).Ok());
  ASSERT_TRUE(b.Call("profile/set-property", player.Auth({{"key", "SOUNDS"}, {"value", "false"}})).Ok());
  // SOUNDS was set twice and appears once, with the later value.
  EXPECT_EQ(b.Profile(player)["custom_properties"], Json({{"HINT", "\"seen\""}, {"SOUNDS", "false"}}));
  EXPECT_EQ(b.Profile(b.NewPlayer())["custom_properties"], Json::object()) << "per player";
  EXPECT_EQ(b.Call("profile/set-property", player.Auth({{"key", ""}, {"value", "1"}})).Code(), "property_invalid");
}

TEST(Profile, VersionIsStored) {
  BackendHarness b;
  Player player = b.NewPlayer();
  ASSERT_TRUE(
      b.Call("profile/set-version", player.Auth({{"platform", "android"}, {"version", "1.4.2"}, {"build", "production"}}))
          .Ok());
  // The lambda returns nothing, which ASSERT_TRUE needs: with no row it leaves the lambda before
  // any column is read.
  b.service->Routes().Locked([&](Backend::Database& db) {
    auto row = db.Query("SELECT platform, version, build FROM accounts WHERE id = ?", player.id);
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Text(0) + " " + row.Text(1) + " " + row.Text(2), "android 1.4.2 production");
  });
}

TEST(Config, CommonConfigurationIsServedWithoutCredentials) {
  BackendHarness b;
  // Sent with neither a player nor a body, since a client may need the minimum version before it
  // has an account.
  auto answer = b.Call("config/common");
  ASSERT_TRUE(answer.Ok());
  EXPECT_EQ(answer.Result(), b.service->Data().commonConfig);
  EXPECT_EQ(answer.Result()["min_version"]["android"]["hard"], "1.0.0");
  // Raw sends the text as it stands, so the body is a JSON null and not an object.
  EXPECT_TRUE(b.Raw("config/common", "null").Ok()) << "a null request record";
}

}  // namespace
}  // namespace BackendTests
