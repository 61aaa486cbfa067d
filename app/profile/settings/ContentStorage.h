// The one registry through which code reaches what the build's assets set up: the screen
// templates, the settings assets, the interface sounds, the developer console's command
// descriptions and the packaged avatar pictures.
// The main scene's view carries it; the root checks it is there and hands it to the
// profile, from where it travels in the Ctx records. Code never changes it.
//
//   auto storage = ContentStorage::Load(assetsDir, uiViews);   // throws SettingsAssetError
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/profile/avatars/RemoteFakeImages.h"
#include "app/profile/settings/ScreenViewsContent.h"
#include "app/profile/settings/SettingsContent.h"
#include "app/profile/settings/SoundsContent.h"
#include "framework/startup/CommandsDescriptionData.h"

namespace Vornek::Quintar {

// An empty group, kept so the registry has the shape the screens expect.
struct ViewsContent {};

class ContentStorage {
 public:
  struct Assets {
    ViewsContent views;
    ScreenViewsContent uiViews;
    SettingsContent settings;
    SoundsContent sounds;
    // Null when the build has no descriptions.
    std::shared_ptr<const Framework::Console::CommandsDescriptionData> commandsDescriptionData;
    Quintar::RemoteFakeImages remoteFakeImages;
  };

  explicit ContentStorage(Assets assets) : _assets(std::move(assets)) {}

  // Reads and checks every asset file below `assetsDir`; the templates come from code.
  // `apiHosts`, when given, replaces both host sets of the network settings (the app's shell
  // points every client at one backend, e.g. the in-process stand-in).
  static std::shared_ptr<const ContentStorage> Load(const std::filesystem::path& assetsDir, ScreenViewsContent uiViews,
                                                    const std::optional<NetworkSettings::ApiHosts>& apiHosts = {});

  const ViewsContent& Views() const { return _assets.views; }
  const ScreenViewsContent& UIViews() const { return _assets.uiViews; }
  const SettingsContent& Settings() const { return _assets.settings; }
  const SoundsContent& Sounds() const { return _assets.sounds; }
  const std::shared_ptr<const Framework::Console::CommandsDescriptionData>& CommandsDescriptionData() const {
    return _assets.commandsDescriptionData;
  }
  const Quintar::RemoteFakeImages& RemoteFakeImages() const { return _assets.remoteFakeImages; }

 private:
  Assets _assets;
};

}  // namespace Vornek::Quintar
