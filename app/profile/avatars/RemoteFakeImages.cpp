/*
 * Builds the packaged avatar table by reading the JSON and loading every picture it names up
 * front. Each entry has its value, key and file location checked before its bytes are read and
 * turned into a sprite, and problems are reported through the table reader with the entry's key.
 */
#include "app/profile/avatars/RemoteFakeImages.h"

#include "app/profile/avatars/AvatarCachePath.h"
#include "app/profile/settings/AssetJson.h"
#include "app/profile/settings/SettingsAssets.h"

namespace Vornek::Quintar {

RemoteFakeImages RemoteFakeImages::Load(const std::filesystem::path& assetsDir) {
  auto file = assetsDir / TABLE_FILE;
  auto json = SettingsAssets::ReadJsonFile(file);
  AssetJson::Reader reader(json, file);
  auto table = reader.Object("images");
  RemoteFakeImages result;
  for (const auto& [key, value] : table.Raw().items()) {
    if (!value.is_string() || value.get<std::string>().empty())
      table.Fail(key, "must name a PNG file beside the table");
    if (!AvatarCachePath::ForKey(key)) table.Fail(key, "is not an avatar key the cache can store (an absolute URL)");
    auto imageFile = file.parent_path() / value.get<std::string>();
    // Compared after normalising: "a.png" keeps the table's folder as parent, while "../a.png" or
    // "sub/a.png" yields another one and is refused.
    if (imageFile.lexically_normal().parent_path() != file.parent_path().lexically_normal())
      table.Fail(key, "must name a file in the avatars folder");
    std::string bytes;
    try {
      bytes = SettingsAssets::ReadFile(imageFile);
    } catch (const SettingsAssetError& ex) {
      table.Fail(key, std::string("names a picture that cannot be read: ") + ex.what());
    }
    // The sprite is named after the avatar key, not the file, since images look it up by that key.
    auto sprite = Sprite::FromPng(key, bytes);
    if (!sprite) table.Fail(key, "names a picture that is not a valid PNG: " + imageFile.string());
    result.images.Set(key, std::move(sprite));
  }
  return result;
}

}  // namespace Vornek::Quintar
