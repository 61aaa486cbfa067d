#include "app/profile/avatars/SpriteCache.h"

#include <stdexcept>
#include <system_error>

#include "app/profile/avatars/AvatarCachePath.h"
#include "engine/Application.h"
#include "engine/CacheFile.h"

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
  if (error) throw std::filesystem::filesystem_error("Avatar cache folder cannot be created", _saveFolderPath, error);
  if (!file.Exists()) return nullptr;
  auto bytes = file.Read();
  if (!bytes) throw std::runtime_error("Avatar cache file cannot be read: " + file.Path().string());
  auto sprite = Sprite::FromPng(std::string(key), std::move(*bytes));
  if (!sprite) file.Discard("Avatar cache file is not a valid PNG, deleted");
  return sprite;
}

void SpriteCache::Save(std::string_view key, const Sprite& sprite) const {
  auto file = FileFor(_saveFolderPath, key);
  if (file.Exists()) return;
  if (!file.Write(sprite.png)) throw std::runtime_error("Avatar cache file cannot be written: " + file.Path().string());
}

}  // namespace Vornek::Quintar
