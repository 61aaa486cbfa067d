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

  // The cached picture, or null on a miss. A file that does not decode is deleted (and so
  // counts as a miss) rather than failing the key for good. Throws for a refused key or a
  // file that exists but cannot be read.
  SpritePtr Load(std::string_view key) const;
  // Writes the picture unless the key's file exists already. Throws when the write fails.
  void Save(std::string_view key, const Sprite& sprite) const;

 private:
  std::filesystem::path _saveFolderPath;
};

}  // namespace Vornek::Quintar
