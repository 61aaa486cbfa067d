// Turns an avatar key into a picture: from memory, else from the disk cache, else from the
// packaged avatar table (which is then cached on disk). Created once by the root when the
// main scene has loaded; screens await GetSpriteAsync on every change of the key they show.
// Resolution is synchronous, so the returned task is already complete.
#pragma once

#include <string>
#include <unordered_map>

#include "app/profile/avatars/RemoteFakeImages.h"
#include "app/profile/avatars/Sprite.h"
#include "app/profile/avatars/SpriteCache.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Task.h"

namespace Vornek::Quintar {

class RemoteSpritesStorage : public Framework::BaseDisposable {
 public:
  static constexpr const char* SPRITE_NOT_FOUND = "Sprite not found";

  explicit RemoteSpritesStorage(Quintar::RemoteFakeImages remoteFakeImages);

  // Null for an empty key; fails with "Sprite not found" for a key the table lacks (a later
  // request tries again), and with std::invalid_argument for a key whose cache file would
  // not stay inside the cache folder. A damaged or unwritable disk cache is logged and
  // bypassed: the packaged picture is still returned.
  Framework::Async::Task<SpritePtr> GetSpriteAsync(const std::string& key);

  const Quintar::RemoteFakeImages& RemoteFakeImages() const { return _remoteFakeImages; }

 private:
  SpritePtr Resolve(const std::string& key);

  std::unordered_map<std::string, SpritePtr> _loadedSprites;  // never emptied
  SpriteCache _spriteCache;
  Quintar::RemoteFakeImages _remoteFakeImages;
};

}  // namespace Vornek::Quintar
