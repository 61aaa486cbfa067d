/*
 * Checks how the settings assets are parsed, validated and loaded from a folder, and how the
 * content storage treats an optional file. Most rejection tests hand JSON straight to one parser
 * and look for part of the message that ErrorOf takes from the exception; the file name passed
 * along need not exist, as it serves for messages and for finding neighbouring files. Tests of the
 * shipped assets read them in place, while tests that damage or remove files work on a copy in a
 * temporary folder named after the process id, so that runs side by side do not collide. No state
 * is shared between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/profile/settings/ContentStorage.h"
#include "app/profile/settings/SettingsAssets.h"
#include "engine/Runtime.h"

namespace fs = std::filesystem;
using namespace Vornek::Quintar;
using Json = nlohmann::ordered_json;

namespace {

// Builds a new object on each call, so a test can break its copy without affecting another. The
// Android hosts differ from the common ones by an "a-" prefix, which makes a wrong choice between
// the two sets visible.
Json ValidNetwork() {
  return Json::parse(R"({
    "googlePlayLink": "https://play.example/app", "appStoreLink": "https://apps.example/app",
    "androidApiHosts": {"profileApiHost": "https://a-profile.example/", "tournamentApiHost": "https://a-tour.example/",
                        "geolocationApiHost": "https://a-geo.example/"},
    "commonApiHosts": {"profileApiHost": "https://profile.example/", "tournamentApiHost": "https://tour.example/",
                       "geolocationApiHost": "https://geo.example/"}})");
}

// Catches SettingsAssetError alone: another exception type passes through and fails the test, so
// the tests also hold the parsers to this one type. If nothing is thrown, the caller's search for
// the expected text finds nothing and fails.
std::string ErrorOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const SettingsAssetError& ex) {
    return ex.what();
  }
  return "";
}

}  // namespace

TEST(SettingsAssets, ShippedAssetsLoadAndPassTheirChecks) {
  // Loading is a check in itself, since a shipped file that breaks a rule throws here and fails
  // the test.
  auto settings = SettingsAssets::LoadSettings(QUINTAR_ASSETS_DIR);
  EXPECT_FALSE(settings.NetworkSettings().androidApiHosts.profileApiHost.empty());
  // Were the two sets equal, a build talking to the wrong hosts would go unnoticed.
  EXPECT_NE(settings.NetworkSettings().androidApiHosts, settings.NetworkSettings().commonApiHosts);
  EXPECT_EQ(settings.AdvertisementSettings().AdRequestDelay(), 1.0f);
  EXPECT_EQ(settings.AdvertisementSettings().AdRequestTimerInterval(), 3.0f);
  EXPECT_EQ(settings.AdvertisementSettings().AdMandatoryWaitingTime(), 15.0f);
  EXPECT_FALSE(settings.RemoteConfigSettings().adsConfigKey.empty());
  EXPECT_FALSE(settings.ExternalLinksSettings().termsUrl.empty());
  // From here on exact ids and keys are pinned to the shipped files, so changing one in the assets
  // means changing it here as well.
  EXPECT_EQ(settings.NotificationsSettings().oneSignalAppId, "3f1e9a20-7b4c-4d8e-a1f2-6c0b9e8d7a51");
  EXPECT_EQ(settings.IronSourceSettings().iosAppKey, "7b2e04ac1");
  EXPECT_EQ(settings.IronSourceSettings().androidAppKey, "8f3e51b7e");
  EXPECT_EQ(settings.IronSourceSettings().adUnits, (std::vector<std::string>{"rewardedvideo", "interstitial"}));
  EXPECT_EQ(settings.AnalyticsSettings().appStoreAppId, "0000000000");
  EXPECT_EQ(settings.AnalyticsSettings().amplitudeApiKey.size(), 32u);
}

// The settings are parsed once, before any runtime exists, and still give different hosts under
// each runtime: the choice is made when a host is asked for, not while parsing. "Android" gets the
// same hosts as "android", so case does not matter, and the other platforms listed get the common
// hosts.
TEST(SettingsAssets, HostsFollowTheRunningPlatform) {
  auto network = SettingsAssets::ParseNetworkSettings(ValidNetwork(), "network.json");
  struct Case {
    const char* platform;
    const char* profile;
    const char* tournament;
    const char* geolocation;
  } cases[] = {
      {"android", "https://a-profile.example/", "https://a-tour.example/", "https://a-geo.example/"},
      {"ios", "https://profile.example/", "https://tour.example/", "https://geo.example/"},
      {"linuxeditor", "https://profile.example/", "https://tour.example/", "https://geo.example/"},
      {"Android", "https://a-profile.example/", "https://a-tour.example/", "https://a-geo.example/"},
      {"", "https://profile.example/", "https://tour.example/", "https://geo.example/"},  // this machine's
  };
  for (const auto& c : cases) {
    Engine::RuntimeOptions options;
    options.platform = c.platform;
    // Lives for one round of the loop, so the previous platform's runtime is gone before the next
    // is made.
    Engine::Runtime runtime(options);
    EXPECT_EQ(network.ProfileApiHost(), c.profile) << c.platform;
    EXPECT_EQ(network.TournamentApiHost(), c.tournament) << c.platform;
    EXPECT_EQ(network.GeolocationApiHost(), c.geolocation) << c.platform;
  }
}

// The bundle's name is resolved against the folder of the settings path. network.json itself is
// never written here, which shows that the parser uses the path just for its folder.
TEST(SettingsAssets, ExtraCaBundleIsOptionalAndFoundBesideTheSettingsFile) {
  auto dir = fs::temp_directory_path() / ("quintar_ca_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // One header line is enough to be accepted, so parsing asks that the file exists and leaves its
  // content alone. The temporary stream closes at the end of the statement, before the parser
  // looks.
  std::ofstream(dir / "staging-ca.pem") << "-----BEGIN CERTIFICATE-----\n";
  EXPECT_EQ(SettingsAssets::ParseNetworkSettings(ValidNetwork(), dir / "network.json").extraCaBundle, "");

  auto json = ValidNetwork();
  json["extraCaBundle"] = "staging-ca.pem";
  EXPECT_EQ(SettingsAssets::ParseNetworkSettings(json, dir / "network.json").extraCaBundle,
            (dir / "staging-ca.pem").string());
  // A name without a file is refused during parsing, and the message gives the resolved path
  // rather than the bare name.
  json["extraCaBundle"] = "missing.pem";
  EXPECT_NE(ErrorOf([&] { SettingsAssets::ParseNetworkSettings(json, dir / "network.json"); })
                .find("field \"extraCaBundle\" names no file: " + (dir / "missing.pem").string()),
            std::string::npos);
  fs::remove_all(dir);
}

// Each field falls back by itself: 2.5 is kept while the two absent ones become 3 and 15. These
// values are exact in a float, so plain equality works.
TEST(SettingsAssets, AdvertisementTimingsDefaultWhenAbsent) {
  auto ads = SettingsAssets::ParseAdvertisementSettings(Json::parse(R"({"adRequestDelay": 2.5})"), "ads.json");
  EXPECT_EQ(ads.AdRequestDelay(), 2.5f);
  EXPECT_EQ(ads.AdRequestTimerInterval(), 3.0f);
  EXPECT_EQ(ads.AdMandatoryWaitingTime(), 15.0f);
}

TEST(SettingsAssets, BadValuesNameTheFileAndField) {
  struct Case {
    const char* what;
    std::function<void()> parse;
    const char* expected;
  };
  // Turns an edit into a parse to run later: when called, it takes a fresh valid object, applies
  // the edit and parses the result. The edit is captured by copy because the returned closure
  // outlives this call.
  auto network = [](auto edit) {
    return [edit] {
      auto json = ValidNetwork();
      edit(json);
      SettingsAssets::ParseNetworkSettings(json, "net.json");
    };
  };
  // The expected text is a part of the message, so a case can check the field alone or the file
  // name as well. Nested fields are named by their dotted path, as in
  // "commonApiHosts.geolocationApiHost". The value 1e39 is a finite double but exceeds the largest
  // float, about 3.4e38, and so reaches a different check from the negative or textual delay.
  std::vector<Case> cases = {
      {"missing host", network([](Json& j) { j["commonApiHosts"].erase("geolocationApiHost"); }),
       "Settings asset net.json: field \"commonApiHosts.geolocationApiHost\" is missing"},
      {"host not a URL", network([](Json& j) { j["androidApiHosts"]["profileApiHost"] = "profile.example"; }),
       "field \"androidApiHosts.profileApiHost\" must be an absolute http or https address"},
      {"hosts not an object", network([](Json& j) { j["androidApiHosts"] = 3; }),
       "field \"androidApiHosts\" must be a JSON object"},
      {"empty link", network([](Json& j) { j["appStoreLink"] = ""; }), "field \"appStoreLink\" must not be empty"},
      {"negative delay",
       [] { SettingsAssets::ParseAdvertisementSettings(Json::parse(R"({"adRequestDelay": -1})"), "ads.json"); },
       "field \"adRequestDelay\" must be a finite number of seconds, not negative"},
      {"zero interval",
       [] { SettingsAssets::ParseAdvertisementSettings(Json::parse(R"({"adRequestInterval": 0})"), "ads.json"); },
       "field \"adRequestInterval\" must be above 0"},
      {"delay too large for a float",
       [] { SettingsAssets::ParseAdvertisementSettings(Json::parse(R"({"adRequestDelay": 1e39})"), "ads.json"); },
       "field \"adRequestDelay\" is too large for a float"},
      {"delay as text",
       [] { SettingsAssets::ParseAdvertisementSettings(Json::parse(R"({"adRequestDelay": "1"})"), "ads.json"); },
       "field \"adRequestDelay\" must be a number of seconds"},
      {"key not a string",
       [] { SettingsAssets::ParseRemoteConfigSettings(Json::parse(R"({"tournamentConfigKey": 1})"), "rc.json"); },
       "field \"tournamentConfigKey\" must be a string"},
      {"not an object", [] { SettingsAssets::ParseExternalLinksSettings(Json::array(), "links.json"); },
       "Settings asset links.json: the file must be a JSON object"},
      {"description not a string",
       [] {
         // One element that is not a string is enough to refuse the whole array.
         SettingsAssets::ParseCommandsDescriptionData(Json::parse(R"({"commandsDescription": ["fps true", 2]})"),
                                                      "cmd.json");
       },
       "field \"commandsDescription\" must be an array of strings"},
      {"push id of the wrong form",
       [] {
         // The last group has 11 digits instead of 12; the rest of the id is well formed.
         SettingsAssets::ParseNotificationsSettings(
             Json::parse(R"({"oneSignalAppId": "3f1e9a20-7b4c-4d8e-a1f2-6c0b9e8d7a5"})"), "push.json");
       },
       "Settings asset push.json: field \"oneSignalAppId\" must be an id of 8-4-4-4-12 hexadecimal digits"},
      {"ad key in capitals",
       [] {
         // The length of nine is right and the other fields are valid, so the capitals are the one
         // reason to refuse.
         SettingsAssets::ParseIronSourceSettings(
             Json::parse(R"({"iosAppKey": "7B2E04AC1", "androidAppKey": "8f3e51b7e", "adUnits": ["interstitial"]})"),
             "ads.json");
       },
       "field \"iosAppKey\" must be nine lower-case hexadecimal digits"},
      {"missing ad key",
       [] {
         // The empty adUnits would be refused too, yet the missing key is what gets reported: the
         // keys are checked before the units.
         SettingsAssets::ParseIronSourceSettings(Json::parse(R"({"iosAppKey": "7b2e04ac1", "adUnits": []})"),
                                                 "ads.json");
       },
       "field \"androidAppKey\" is missing"},
      {"unknown ad unit",
       [] {
         // The shipped assets use "rewardedvideo"; "rewarded" is just its beginning, so names have
         // to match in full.
         SettingsAssets::ParseIronSourceSettings(
             Json::parse(R"({"iosAppKey": "7b2e04ac1", "androidAppKey": "8f3e51b7e", "adUnits": ["rewarded"]})"),
             "ads.json");
       },
       "field \"adUnits\" must be a non-empty array of distinct ad units"},
      {"ad unit twice",
       [] {
         SettingsAssets::ParseIronSourceSettings(
             Json::parse(
                 R"({"iosAppKey": "7b2e04ac1", "androidAppKey": "8f3e51b7e", "adUnits": ["interstitial", "interstitial"]})"),
             "ads.json");
       },
       "field \"adUnits\" must be a non-empty array of distinct ad units"},
      {"analytics key too short",
       [] {
         // This key has 21 characters where 22 are required, while the other analytics key is well
         // formed.
         SettingsAssets::ParseAnalyticsSettings(
             Json::parse(R"({"appsFlyerDevKey": "7hLMqAbOvzMh08DJRtmZK", "appStoreAppId": "0000000000",
                             "amplitudeApiKey": "82f9388ce555b9aefa41aed26e30525e"})"),
             "analytics.json");
       },
       "field \"appsFlyerDevKey\" must be 22 letters and digits"},
      {"analytics key in capitals",
       [] {
         // The first key now has its 22 characters, which leaves the capitals in the second as the
         // single defect.
         SettingsAssets::ParseAnalyticsSettings(
             Json::parse(R"({"appsFlyerDevKey": "7hLMqAbOvzMh08DJRtmZK2", "appStoreAppId": "0000000000",
                             "amplitudeApiKey": "824236833BF352A1BB63D0AC2591399E"})"),
             "analytics.json");
       },
       "field \"amplitudeApiKey\" must be 32 lower-case hexadecimal digits"},
  };
  // The streamed text is evaluated when the check fails, and it runs the parse a second time. The
  // cases therefore have to be repeatable, which they are because each builds its JSON anew.
  for (const auto& c : cases) EXPECT_NE(ErrorOf(c.parse).find(c.expected), std::string::npos) << c.what << ": " << ErrorOf(c.parse);
}

// The steps damage one copy in turn, so their order matters: the remote config is cut short, then
// nested too deeply, and stays that way while the network file is removed and replaced by a
// folder.
TEST(SettingsAssets, UnreadableFilesAreReportedWithTheirPath) {
  auto dir = fs::temp_directory_path() / ("quintar_settings_" + std::to_string(::getpid()));
  // Leftovers of an earlier process with the same id would make the copy below throw, since it
  // does not overwrite existing files.
  fs::remove_all(dir);
  fs::create_directories(dir / "settings");
  // The macro is joined to "/settings" as adjacent literals, so it has to expand to a string
  // literal.
  fs::copy(QUINTAR_ASSETS_DIR "/settings", dir / "settings", fs::copy_options::recursive);
  std::ofstream(dir / SettingsAssets::REMOTE_CONFIG_SETTINGS_FILE) << "{ \"tournamentConfigKey\": ";
  auto broken = ErrorOf([&] { SettingsAssets::LoadSettings(dir); });
  EXPECT_NE(broken.find("remote_config_settings.json: is not valid JSON"), std::string::npos) << broken;
  // Nested tens of thousands deep: an error from the bounded reader, not a stack overflow.
  std::ofstream(dir / SettingsAssets::REMOTE_CONFIG_SETTINGS_FILE)
      << std::string(50000, '[') << std::string(50000, ']');
  auto deep = ErrorOf([&] { SettingsAssets::LoadSettings(dir); });
  EXPECT_NE(deep.find("remote_config_settings.json: is not valid JSON"), std::string::npos) << deep;
  EXPECT_NE(deep.find("nested too deeply"), std::string::npos) << deep;
  fs::remove(dir / SettingsAssets::NETWORK_SETTINGS_FILE);
  // The remote config is still broken here, yet the network file is the one reported, so it is
  // read first.
  auto missing = ErrorOf([&] { SettingsAssets::LoadSettings(dir); });
  EXPECT_NE(missing.find("network_settings.json: cannot be opened"), std::string::npos) << missing;
  // A folder at the file's path exists but cannot be read as text, and it has a message of its
  // own, apart from the one for a file that cannot be opened.
  fs::create_directories(dir / SettingsAssets::NETWORK_SETTINGS_FILE);
  auto folder = ErrorOf([&] { SettingsAssets::LoadSettings(dir); });
  EXPECT_NE(folder.find("network_settings.json: is a folder, not a file"), std::string::npos) << folder;
  fs::remove_all(dir);
}

TEST(ContentStorage, CarriesTheCommandDescriptionsWhenTheBuildHasThem) {
  // Declared ahead of the storages, so it is destroyed after them.
  Engine::Runtime runtime;
  auto shipped = ContentStorage::Load(QUINTAR_ASSETS_DIR, {});
  // Stops the test on null, since the next line dereferences the result.
  ASSERT_TRUE(shipped->CommandsDescriptionData());
  EXPECT_FALSE(shipped->CommandsDescriptionData()->commandsDescription.empty());
  EXPECT_EQ(shipped->RemoteFakeImages().images.Count(), 8u);

  auto dir = fs::temp_directory_path() / ("quintar_content_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(QUINTAR_ASSETS_DIR, dir, fs::copy_options::recursive);
  // The copy now differs from the shipped folder by this one file. Loading still succeeds and the
  // descriptions come back null, so code that uses them has to check first.
  fs::remove(dir / SettingsAssets::COMMANDS_DESCRIPTION_FILE);
  EXPECT_EQ(ContentStorage::Load(dir, {})->CommandsDescriptionData(), nullptr);
  fs::remove_all(dir);
}
