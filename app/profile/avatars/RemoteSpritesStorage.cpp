#include "app/profile/avatars/RemoteSpritesStorage.h"

#include "engine/sprites/Sprites.h"

#include <stdexcept>

namespace Vornek::Quintar {

RemoteSpritesStorage::RemoteSpritesStorage(Quintar::RemoteFakeImages remoteFakeImages)
    : _remoteFakeImages(std::move(remoteFakeImages)) {}

Framework::Async::Task<SpritePtr> RemoteSpritesStorage::GetSpriteAsync(const std::string& key) {
  try {
    return Framework::Async::Task<SpritePtr>::FromResult(Resolve(key));
  } catch (...) {
    return Framework::Async::Task<SpritePtr>::FromException(std::current_exception());
  }
}

namespace {

// Engine images name sprites by key: the picture goes to the engine's sprites under its name.
SpritePtr Loaded(std::unordered_map<std::string, SpritePtr>& loaded, const std::string& key, SpritePtr sprite) {
  loaded[key] = sprite;
  Engine::Sprites::RegisterEncoded(sprite->name, std::shared_ptr<const std::string>(sprite, &sprite->png),
                                   Engine::Sprites::Info{{}, sprite->pixelsPerUnit});
  return sprite;
}

}  // namespace

SpritePtr RemoteSpritesStorage::Resolve(const std::string& key) {
  if (key.empty()) return nullptr;
  if (auto it = _loadedSprites.find(key); it != _loadedSprites.end()) return it->second;
  if (auto cached = _spriteCache.Load(key)) return Loaded(_loadedSprites, key, cached);
  const SpritePtr* packaged = _remoteFakeImages.images.Find(key);
  if (!packaged || !*packaged) throw std::runtime_error(SPRITE_NOT_FOUND);
  Loaded(_loadedSprites, key, *packaged);
  // A picture that cannot be cached is still shown; the next run resolves it again.
  _spriteCache.Save(key, **packaged);
  return *packaged;
}

}  // namespace Vornek::Quintar
