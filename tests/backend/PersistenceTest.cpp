// What survives a restart and what a bad start-up input does: the database file keeps the
// accounts, an unreadable one is moved aside (never deleted), bad fixtures name the file.
#include <gtest/gtest.h>

#include <fstream>

#include "BackendHarness.h"

namespace BackendTests {
namespace {

// Each test works in its own TempFolder and starts the backend on files there. The first two open
// a database file, once after an earlier run and once over text that is no database, and then use
// the backend normally to show that it came up. The last one copies the default fixtures, breaks
// one file at a time and expects the start itself to throw.
TEST(Persistence, RestartOnTheSameFileKeepsTheAccount) {
  TempFolder folder;
  // The test does not create the db folder, so opening the database has to.
  const std::string file = (folder.path / "db" / "backend.sqlite").string();
  // Declared outside the block so that the credentials outlive the first backend and are tried on
  // the second.
  Player player;
  {
    // The inner block destroys this harness, and with it the open database, before the second one
    // opens the same file.
    BackendHarness first(file);
    player = first.NewPlayer();
    ASSERT_TRUE(first.Call("profile/change-name", player.Auth({{"name", "Kept"}})).Ok());
    first.SetTokens(player, 12);
  }
  BackendHarness second(file);
  Json profile = second.Profile(player);
  EXPECT_EQ(profile["name"], "Kept");
  EXPECT_EQ(profile["items"]["token"], 12.0);
}

TEST(Persistence, UnreadableDatabaseIsMovedAsideAndAFreshOneMade) {
  TempFolder folder;
  const auto file = folder.path / "backend.sqlite";
  { std::ofstream(file) << "this is not a database, but somebody's data all the same"; }
  BackendHarness b(file.string());
  EXPECT_TRUE(b.NewPlayer().id.size() > 0);
  int aside = 0;
  // rfind with position 0 matches only at the start of the name, and each match adds 1. The rest
  // of the name is left open.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    aside += entry.path().filename().string().rfind("backend.sqlite.corrupt-", 0) == 0;
  EXPECT_EQ(aside, 1);
  EXPECT_NE(b.log.find("moved to"), std::string::npos) << b.log;
}

TEST(Persistence, BadFixtureNamesTheFileAndField) {
  TempFolder folder;
  // A complete, valid set is copied first, so the file a case replaces is the only fault the start
  // can report.
  for (const auto& entry : std::filesystem::directory_iterator(Backend::Fixtures::DefaultDir()))
    std::filesystem::copy(entry.path(), folder.path / entry.path().filename());
  // expected is a part of the message and has to name the file and, where there is one, the path
  // to the field. In the last case the reward's low_place of 5 is not below the room_size of 3.
  struct Case {
    const char* file;
    const char* text;
    const char* expected;
  } cases[] = {
      {"products.json", R"({"products":[{"id":"p"}]})", "products.json.products[0].items is missing"},
      {"service.json", "{", "service.json is not valid JSON"},
      {"onboarding.json", R"({"game_id":"nope","bots":[],"prizes":[]})", "game_id names no game"},
      {"multipass.json", R"({"opponents":{"seed":1,"names":["A"]},"tournaments":[{"tournament":{"id":"t",
        "name":"T","system_name":"t","game_id":"blocks","enabled":true,
        "start_price":{"ticket":0,"token":1,"ad_allowed":true,"ad_count":1},
        "rewards":[{"low_place":5,"ticket":0,"token":1,"lb_medals_ad":1}],"room_size":3,"max_participant_passes":1},
        "room":{"duration_seconds":60,"opponent_interval_seconds":10,"score_min":1,"score_max":2}}]})",
       "multipass.json.tournaments[0].tournament.rewards[0].low_place must rise and stay below room_size"},
  };
  for (const auto& c : cases) {
    auto original = folder.path / (std::string(c.file) + ".original");
    // The original is set aside before the bad text is written. The braces around that write close
    // the stream, so the text is on disk when the service reads it.
    std::filesystem::copy_file(folder.path / c.file, original, std::filesystem::copy_options::overwrite_existing);
    { std::ofstream(folder.path / c.file) << c.text; }
    try {
      // Construction must throw StartError; reaching the next line means the bad file was
      // accepted.
      Backend::Service service({.database = ":memory:", .fixturesDir = folder.path});
      ADD_FAILURE() << c.file << " was accepted";
    } catch (const Backend::StartError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
    // Put back so that the next case again starts with a single bad file.
    std::filesystem::copy_file(original, folder.path / c.file, std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace BackendTests
