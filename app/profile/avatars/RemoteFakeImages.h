// The packaged avatar pictures: avatar key -> picture, in the table's order (the order of
// the avatars a player may choose). Loaded from assets/avatars/avatars.json and its PNGs.
#pragma once

#include <filesystem>
#include <string>

#include "app/profile/avatars/Sprite.h"
#include "rx/OrderedDictionary.h"

namespace Vornek::Quintar {

struct RemoteFakeImages {
  ::Rx::OrderedDictionary<std::string, SpritePtr> images;

  static constexpr const char* TABLE_FILE = "avatars/avatars.json";
  // Raises SettingsAssetError for a bad table, a missing or damaged picture, or a key
  // that is not an absolute URL (the store could not cache it).
  static RemoteFakeImages Load(const std::filesystem::path& assetsDir);
};

}  // namespace Vornek::Quintar
