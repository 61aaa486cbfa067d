/*
 * Turns the build's JSON settings files into checked settings structs. LoadSettings goes through
 * the files in a fixed order: ReadJsonFile gets the bytes from ReadFile and parses them, then the
 * matching Parse function picks its fields through an AssetJson Reader and tests their form. The
 * Parse functions share no state and need no order among themselves; they get the file's path
 * along with its JSON so that errors can name it. A failure leaves as an exception, so the caller
 * gets a whole result or none.
 */
#include "app/profile/settings/SettingsAssets.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "app/profile/settings/AssetJson.h"
#include "framework/json/JsonSerializationException.h"
#include "framework/json/JsonText.h"
#include "sdk/ironsource/IronSource.h"

namespace Vornek::Quintar {

// The path goes both into the message and into `_file`, so a handler can get it without taking the
// text apart.
SettingsAssetError::SettingsAssetError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error("Settings asset " + file.string() + ": " + reason), _file(file) {}

namespace SettingsAssets {

using AssetJson::Reader;

std::string ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  // Checked first because opening a folder can succeed on some systems and fail only while
  // reading. With the error code overload a missing path gives false instead of throwing, and the
  // open check below reports it.
  if (std::filesystem::is_directory(file, error)) throw SettingsAssetError(file, "is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsAssetError(file, "cannot be opened");
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw SettingsAssetError(file, "cannot be read");
  return bytes.str();
}

nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  // The framework's reader: bounded nesting, so a hostile file is an error, not a crash.
  try {
    return Framework::Json::Parse(text);
  } catch (const Framework::Serialization::JsonSerializationException& ex) {
    // Adds the path, which the parser does not know, since it was given only the text.
    throw SettingsAssetError(file, std::string("is not valid JSON: ") + ex.what());
  }
}

static NetworkSettings::ApiHosts ParseHosts(const Reader& hosts) {
  // Positional: all three are strings, so the order must match the members of ApiHosts, or hosts
  // would be swapped without a compile error.
  return {hosts.Url("profileApiHost"), hosts.Url("tournamentApiHost"), hosts.Url("geolocationApiHost")};
}

NetworkSettings ParseNetworkSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file) {
  Reader reader(json, file);
  NetworkSettings settings;
  settings.googlePlayLink = reader.Url("googlePlayLink");
  settings.appStoreLink = reader.Url("appStoreLink");
  settings.androidApiHosts = ParseHosts(reader.Object("androidApiHosts"));
  settings.commonApiHosts = ParseHosts(reader.Object("commonApiHosts"));
  if (json.contains("extraCaBundle")) {
    std::filesystem::path bundle = reader.String("extraCaBundle");
    // A bundle "ca/staging.pem" named in "assets/settings/network_settings.json" becomes
    // "assets/settings/ca/staging.pem"; an absolute path is kept as it is.
    if (bundle.is_relative()) bundle = file.parent_path() / bundle;
    std::error_code error;
    // Tested here so that a missing bundle is reported against its field while the settings load.
    // The error code overload makes a missing file simply false.
    if (!std::filesystem::is_regular_file(bundle, error)) reader.Fail("extraCaBundle", "names no file: " + bundle.string());
    settings.extraCaBundle = bundle.string();
  }
  return settings;
}

AdvertisementSettings ParseAdvertisementSettings(const nlohmann::ordered_json& json,
                                                 const std::filesystem::path& file) {
  Reader reader(json, file);
  AdvertisementSettings settings;
  // The values the struct starts with are handed to the reader, so they are defined in the struct
  // alone.
  settings.adRequestDelay = reader.Seconds("adRequestDelay", settings.adRequestDelay);
  settings.adRequestInterval = reader.Seconds("adRequestInterval", settings.adRequestInterval);
  settings.adCloseButtonWaitingTime = reader.Seconds("adCloseButtonWaitingTime", settings.adCloseButtonWaitingTime);
  // A zero interval would re-request an ad every frame.
  if (settings.adRequestInterval <= 0) reader.Fail("adRequestInterval", "must be above 0");
  return settings;
}

RemoteConfigSettings ParseRemoteConfigSettings(const nlohmann::ordered_json& json,
                                               const std::filesystem::path& file) {
  Reader reader(json, file);
  return {reader.String("tournamentConfigKey"), reader.String("tournamentDefaultValue"),
          reader.String("adsConfigKey"), reader.String("adsConfigDefaultValue")};
}

ExternalLinksSettings ParseExternalLinksSettings(const nlohmann::ordered_json& json,
                                                 const std::filesystem::path& file) {
  Reader reader(json, file);
  return {reader.Url("helpUrl"), reader.Url("privacyPolicyUrl"), reader.Url("termsUrl"), reader.Url("legalUrl")};
}

// Hexadecimal digits in groups of the given lengths joined by '-' (lower case only when asked).
static bool IsHexGroups(std::string_view text, std::initializer_list<size_t> groups, bool lowerOnly) {
  // `at` walks the text once. For {8, 4, 4, 4, 12} it takes 8 digits, then a dash before each
  // later group, and ends at 32 digits + 4 dashes = 36 characters.
  size_t at = 0;
  bool first = true;
  for (size_t length : groups) {
    // The size test comes before the index, so a text that ends between groups returns false
    // instead of being read past its end.
    if (!first && (at >= text.size() || text[at++] != '-')) return false;
    first = false;
    for (size_t i = 0; i < length; ++i, ++at) {
      if (at >= text.size()) return false;
      const char c = text[at];
      const bool digit = c >= '0' && c <= '9';
      const bool lower = c >= 'a' && c <= 'f';
      const bool upper = c >= 'A' && c <= 'F';
      if (!digit && !lower && !(upper && !lowerOnly)) return false;
    }
  }
  // Characters left over fail: for {9}, ten hexadecimal digits leave `at` at 9 while the size is
  // 10.
  return at == text.size();
}

NotificationsSettings ParseNotificationsSettings(const nlohmann::ordered_json& json,
                                                 const std::filesystem::path& file) {
  Reader reader(json, file);
  NotificationsSettings settings{reader.String("oneSignalAppId")};
  if (!IsHexGroups(settings.oneSignalAppId, {8, 4, 4, 4, 12}, false))
    reader.Fail("oneSignalAppId", "must be an id of 8-4-4-4-12 hexadecimal digits");
  return settings;
}

Framework::Advertisements::IronSourceSettings ParseIronSourceSettings(const nlohmann::ordered_json& json,
                                                                      const std::filesystem::path& file) {
  Reader reader(json, file);
  Framework::Advertisements::IronSourceSettings settings;
  // One loop serves both platforms: the pointer says which field to fill and the key names it in
  // an error.
  for (auto [key, field] : {std::pair{"iosAppKey", &settings.iosAppKey}, {"androidAppKey", &settings.androidAppKey}}) {
    *field = reader.String(key);
    if (!IsHexGroups(*field, {9}, true)) reader.Fail(key, "must be nine lower-case hexadecimal digits");
  }
  const auto& units = reader.Value("adUnits");
  const std::vector<std::string> known{Sdk::IronSourceAdUnits::REWARDED_VIDEO, Sdk::IronSourceAdUnits::INTERSTITIAL};
  const std::string expected = "must be a non-empty array of distinct ad units out of \"" + known[0] + "\", \"" +
                               known[1] + "\"";
  if (!units.is_array() || units.empty()) reader.Fail("adUnits", expected);
  for (const auto& unit : units) {
    // The string test comes first because the JSON library's `get` throws its own error on another
    // type. The second search looks through the units accepted so far, so a unit named twice fails
    // at its second entry. With two known units the result holds one or two, in the file's order.
    if (!unit.is_string() || std::find(known.begin(), known.end(), unit.get<std::string>()) == known.end() ||
        std::find(settings.adUnits.begin(), settings.adUnits.end(), unit.get<std::string>()) != settings.adUnits.end())
      reader.Fail("adUnits", expected);
    settings.adUnits.push_back(unit.get<std::string>());
  }
  return settings;
}

static bool IsOf(std::string_view text, size_t length, bool (*allowed)(char)) {
  // Counts bytes, so a letter outside ASCII, which takes several in UTF-8, does not pass as one
  // letter.
  return text.size() == length && std::all_of(text.begin(), text.end(), allowed);
}

AnalyticsSettings ParseAnalyticsSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file) {
  Reader reader(json, file);
  AnalyticsSettings settings{reader.String("appsFlyerDevKey"), reader.String("appStoreAppId"),
                             reader.String("amplitudeApiKey")};
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Written as ranges instead of the C library's character tests, so the outcome does not depend
  // on the locale.
  auto alphanumeric = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!IsOf(settings.appsFlyerDevKey, 22, alphanumeric))
    reader.Fail("appsFlyerDevKey", "must be 22 letters and digits");
  if (!IsOf(settings.appStoreAppId, 10, digit)) reader.Fail("appStoreAppId", "must be 10 digits");
  if (!IsHexGroups(settings.amplitudeApiKey, {32}, true))
    reader.Fail("amplitudeApiKey", "must be 32 lower-case hexadecimal digits");
  return settings;
}

// LoadSettings does not call this, as its file is optional: the caller decides whether to read it.
// An empty array is accepted and gives no lines.
Framework::Console::CommandsDescriptionData ParseCommandsDescriptionData(const nlohmann::ordered_json& json,
                                                                         const std::filesystem::path& file) {
  Reader reader(json, file);
  const auto& lines = reader.Value("commandsDescription");
  if (!lines.is_array()) reader.Fail("commandsDescription", "must be an array of strings");
  Framework::Console::CommandsDescriptionData data;
  for (const auto& line : lines) {
    if (!line.is_string()) reader.Fail("commandsDescription", "must be an array of strings");
    data.commandsDescription.push_back(line.get<std::string>());
  }
  return data;
}

// Stops at the first file that fails, so with two bad files only the earlier one in this order is
// reported.
SettingsContent LoadSettings(const std::filesystem::path& assetsDir) {
  // Hands the same path to the reading and the parsing step. The JSON is a temporary that lives
  // until `parse` returns, so the parsed settings must own their values and not point into it.
  auto read = [&](const char* name, auto parse) {
    auto file = assetsDir / name;
    return parse(ReadJsonFile(file), file);
  };
  SettingsContent content;
  content._networkSettings = read(NETWORK_SETTINGS_FILE, ParseNetworkSettings);
  content._advertisementSettings = read(ADVERTISEMENT_SETTINGS_FILE, ParseAdvertisementSettings);
  content._remoteConfigSettings = read(REMOTE_CONFIG_SETTINGS_FILE, ParseRemoteConfigSettings);
  content._externalLinksSettings = read(EXTERNAL_LINKS_SETTINGS_FILE, ParseExternalLinksSettings);
  content._notificationsSettings = read(NOTIFICATIONS_SETTINGS_FILE, ParseNotificationsSettings);
  content._ironSourceSettings = read(AD_NETWORK_SETTINGS_FILE, ParseIronSourceSettings);
  content._analyticsSettings = read(ANALYTICS_SETTINGS_FILE, ParseAnalyticsSettings);
  return content;
}

}  // namespace SettingsAssets
}  // namespace Vornek::Quintar
