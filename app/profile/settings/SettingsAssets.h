// Reads the build's settings assets (JSON files under the assets folder) and checks them.
// A missing, malformed or out-of-range file raises SettingsAssetError naming the file and
// the field, so a bad build stops start-up with one clear line instead of odd behaviour.
//
//   auto settings = Vornek::Quintar::SettingsAssets::LoadSettings(assetsDir);
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/profile/settings/SettingsContent.h"
#include "framework/startup/CommandsDescriptionData.h"

namespace Vornek::Quintar {

class SettingsAssetError : public std::runtime_error {
 public:
  SettingsAssetError(const std::filesystem::path& file, const std::string& reason);
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
};

namespace SettingsAssets {

// File names below the assets folder.
inline constexpr const char* NETWORK_SETTINGS_FILE = "settings/network_settings.json";
inline constexpr const char* ADVERTISEMENT_SETTINGS_FILE = "settings/advertisement_settings.json";
inline constexpr const char* REMOTE_CONFIG_SETTINGS_FILE = "settings/remote_config_settings.json";
inline constexpr const char* EXTERNAL_LINKS_SETTINGS_FILE = "settings/external_links_settings.json";
inline constexpr const char* NOTIFICATIONS_SETTINGS_FILE = "settings/notifications_settings.json";
inline constexpr const char* AD_NETWORK_SETTINGS_FILE = "settings/ad_network_settings.json";
inline constexpr const char* ANALYTICS_SETTINGS_FILE = "settings/analytics_settings.json";
// Optional: a build without it has no command descriptions.
inline constexpr const char* COMMANDS_DESCRIPTION_FILE = "console/commands_description.json";

SettingsContent LoadSettings(const std::filesystem::path& assetsDir);

// Single assets, from JSON already read (`file` names it in errors).
NetworkSettings ParseNetworkSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file);
AdvertisementSettings ParseAdvertisementSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file);
RemoteConfigSettings ParseRemoteConfigSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file);
ExternalLinksSettings ParseExternalLinksSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file);
NotificationsSettings ParseNotificationsSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file);
Framework::Advertisements::IronSourceSettings ParseIronSourceSettings(const nlohmann::ordered_json& json,
                                                                      const std::filesystem::path& file);
AnalyticsSettings ParseAnalyticsSettings(const nlohmann::ordered_json& json, const std::filesystem::path& file);
Framework::Console::CommandsDescriptionData ParseCommandsDescriptionData(const nlohmann::ordered_json& json,
                                                                         const std::filesystem::path& file);

// Reads a file whole; raises SettingsAssetError (a folder in its place says so).
std::string ReadFile(const std::filesystem::path& file);
// Reads a JSON file whole (ordered, keys as written, nesting bounded); raises SettingsAssetError.
nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file);

}  // namespace SettingsAssets
}  // namespace Vornek::Quintar
