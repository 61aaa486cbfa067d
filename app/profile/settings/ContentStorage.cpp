/*
 * Assembles the content registry in one pass: the loaders read their parts from the assets
 * directory, and the finished set moves into a shared const object.
 */
#include "app/profile/settings/ContentStorage.h"

#include <nlohmann/json.hpp>

#include "app/profile/settings/SettingsAssets.h"

namespace Vornek::Quintar {

std::shared_ptr<const ContentStorage> ContentStorage::Load(const std::filesystem::path& assetsDir,
                                                           ScreenViewsContent uiViews,
                                                           const std::optional<NetworkSettings::ApiHosts>& apiHosts) {
  Assets assets;
  assets.uiViews = std::move(uiViews);
  assets.settings = SettingsAssets::LoadSettings(assetsDir);
  // Applied after the settings are loaded, which would otherwise overwrite it; Android and common
  // hosts get the same set.
  if (apiHosts) {
    assets.settings._networkSettings.androidApiHosts = *apiHosts;
    assets.settings._networkSettings.commonApiHosts = *apiHosts;
  }
  assets.sounds = SoundsContent::Load(assetsDir);
  // An absent file leaves the pointer null; one that exists is read and parsed.
  if (auto file = assetsDir / SettingsAssets::COMMANDS_DESCRIPTION_FILE; std::filesystem::exists(file))
    assets.commandsDescriptionData = std::make_shared<const Framework::Console::CommandsDescriptionData>(
        SettingsAssets::ParseCommandsDescriptionData(SettingsAssets::ReadJsonFile(file), file));
  assets.remoteFakeImages = RemoteFakeImages::Load(assetsDir);
  return std::make_shared<const ContentStorage>(std::move(assets));
}

}  // namespace Vornek::Quintar
