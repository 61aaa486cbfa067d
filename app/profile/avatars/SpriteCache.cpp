#include "app/profile/avatars/SpriteCache.h"

#include <stdexcept>
#include <system_error>

#include "app/profile/avatars/AvatarCachePath.h"
#include "engine/Application.h"
#include "engine/CacheFile.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar {
namespace {

Engine::CacheFile FileFor(const std::filesystem::path& folder, std::string_view key) {
  auto relative = AvatarCachePath::ForKey(key);
  if (!relative) throw std::invalid_argument("Avatar key is not a safe absolute URL: " + std::string(key));
  auto file = Engine::CacheFile::At(folder, *relative);
  if (!file) throw std::runtime_error("Avatar cache is not available for key: " + std::string(key));
  return *file;
}

}  // namespace

SpriteCache::SpriteCache() : _saveFolderPath(Engine::Application::PersistentDataPath() / SAVE_FOLDER) {}

std::filesystem::path SpriteCache::FilePath(std::string_view key) const { return FileFor(_saveFolderPath, key).Path(); }

SpritePtr SpriteCache::Load(std::string_view key) const {
  auto file = FileFor(_saveFolderPath, key);
  std::error_code error;
  std::filesystem::create_directories(_saveFolderPath, error);
  if (error) {
    Debug::LogError("Avatar cache folder " + _saveFolderPath.string() + " cannot be created: " + error.message());
    return nullptr;
  }
  if (!file.Exists()) return nullptr;
  // The cache only saves work: a file that cannot be read or decoded goes, and the key is
  // resolved again (and re-cached) as if it had never been stored.
  auto bytes = file.Read();
  if (!bytes) {
    file.Discard("Avatar cache file cannot be read, deleted: " + file.Path().string());
    return nullptr;
  }
  auto sprite = Sprite::FromPng(std::string(key), std::move(*bytes));
  if (!sprite) file.Discard("Avatar cache file is not a valid PNG, deleted: " + file.Path().string());
  return sprite;
}

bool SpriteCache::Save(std::string_view key, const Sprite& sprite) const {
  auto file = FileFor(_saveFolderPath, key);
  if (file.Exists()) return true;
  return file.Write(sprite.png);  // a failure is logged by the write
}

}  // namespace Vornek::Quintar
