// The avatar disk cache: one PNG per avatar key below the persistent data folder, so a
// picture once shown comes from the disk in later runs. Keys come from the server; a key
// whose file would not stay inside the folder is refused (see AvatarCachePath).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/profile/avatars/Sprite.h"

namespace Vornek::Quintar {

class SpriteCache {
 public:
  // Below the persistent data folder. The first letter of "сache" is the Cyrillic es
  // (U+0441): existing installs keep their pictures in exactly this folder.
  static constexpr const char* SAVE_FOLDER = "\xd1\x81" "ache/images/avatars";

  SpriteCache();

  const std::filesystem::path& SaveFolderPath() const { return _saveFolderPath; }
  // The key's file; throws std::invalid_argument for a refused key.
  std::filesystem::path FilePath(std::string_view key) const;

  // The cached picture, or null on a miss. A file that cannot be read or decoded is deleted
  // (logged) and counts as a miss, as does a cache folder that cannot be created, so a
  // damaged cache never fails a key for good. Throws for a refused key.
  SpritePtr Load(std::string_view key) const;
  // Writes the picture unless the key's file exists already. False (logged) when the write
  // fails; throws for a refused key.
  bool Save(std::string_view key, const Sprite& sprite) const;

 private:
  std::filesystem::path _saveFolderPath;
};

}  // namespace Vornek::Quintar
