#include "app/profile/settings/ContentStorage.h"

#include "app/profile/settings/SettingsAssets.h"

namespace Vornek::Quintar {

std::shared_ptr<const ContentStorage> ContentStorage::Load(const std::filesystem::path& assetsDir,
                                                           ScreenViewsContent uiViews) {
  Assets assets;
  assets.uiViews = std::move(uiViews);
  assets.settings = SettingsAssets::LoadSettings(assetsDir);
  assets.sounds = SoundsContent::Load(assetsDir);
  assets.remoteFakeImages = RemoteFakeImages::Load(assetsDir);
  return std::make_shared<const ContentStorage>(std::move(assets));
}

}  // namespace Vornek::Quintar
