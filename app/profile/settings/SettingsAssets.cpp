#include "app/profile/settings/SettingsAssets.h"

#include <fstream>
#include <sstream>

#include "app/profile/settings/AssetJson.h"

namespace Vornek::Quintar {

SettingsAssetError::SettingsAssetError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error("Settings asset " + file.string() + ": " + reason), _file(file) {}

namespace SettingsAssets {

using AssetJson::Reader;

nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsAssetError(file, "cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::ordered_json::parse(text.str());
  } catch (const nlohmann::json::exception& ex) {
    throw SettingsAssetError(file, std::string("is not valid JSON: ") + ex.what());
  }
}

static NetworkSettings::ApiHosts ParseHosts(const Reader& hosts) {
  return {hosts.Url("profileApiHost"), hosts.Url("tournamentApiHost"), hosts.Url("geolocationApiHost")};
}

NetworkSettings ParseNetworkSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file) {
  Reader reader(json, file);
  NetworkSettings settings;
  settings.googlePlayLink = reader.Url("googlePlayLink");
  settings.appStoreLink = reader.Url("appStoreLink");
  settings.androidApiHosts = ParseHosts(reader.Object("androidApiHosts"));
  settings.commonApiHosts = ParseHosts(reader.Object("commonApiHosts"));
  return settings;
}

AdvertisementSettings ParseAdvertisementSettings(const nlohmann::ordered_json& json,
                                                 const std::filesystem::path& file) {
  Reader reader(json, file);
  AdvertisementSettings settings;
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

SettingsContent LoadSettings(const std::filesystem::path& assetsDir) {
  auto read = [&](const char* name, auto parse) {
    auto file = assetsDir / name;
    return parse(ReadJsonFile(file), file);
  };
  SettingsContent content;
  content._networkSettings = read(NETWORK_SETTINGS_FILE, ParseNetworkSettings);
  content._advertisementSettings = read(ADVERTISEMENT_SETTINGS_FILE, ParseAdvertisementSettings);
  content._remoteConfigSettings = read(REMOTE_CONFIG_SETTINGS_FILE, ParseRemoteConfigSettings);
  content._externalLinksSettings = read(EXTERNAL_LINKS_SETTINGS_FILE, ParseExternalLinksSettings);
  return content;
}

}  // namespace SettingsAssets
}  // namespace Vornek::Quintar
