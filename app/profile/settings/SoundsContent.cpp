/*
 * Reads the sounds file into its clips, with the same JSON reading and error type as the settings
 * assets; each clip is a nested object with a name and a length.
 */
#include "app/profile/settings/SoundsContent.h"

#include "app/profile/settings/AssetJson.h"
#include "app/profile/settings/SettingsAssets.h"

namespace Vornek::Quintar {

SoundsContent SoundsContent::Load(const std::filesystem::path& assetsDir) {
  auto file = assetsDir / SOUNDS_FILE;
  auto json = SettingsAssets::ReadJsonFile(file);
  AssetJson::Reader reader(json, file);
  auto clip = [&](const char* key) {
    auto entry = reader.Object(key);
    return AudioClip{entry.String("name"), entry.Seconds("lengthSeconds", 0)};
  };
  // The order must follow the members of SoundsContent: the clips share one type, so a swap would
  // still compile.
  return {clip("OnButtonClickSound"), clip("OnTimer1SecSound"), clip("OnTimer2SecSound"), clip("OnTimer3SecSound"),
          clip("OnGameOverSound")};
}

}  // namespace Vornek::Quintar
