/*
 * Keeps all players' entries in one preference store by prefixing keys with the current id, so
 * changing the id redirects loads, saves and deletes without moving data.
 */
#include "app/profile/storage/LocalKeyValueStorage.h"

#include "engine/Preferences.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar {

std::string LocalKeyValueStorage::UserKey(const std::string& key) const {
  if (_userId.empty()) {
    throw Framework::InvalidOperationException(std::string(StorageName()) + " Can't load key:" + key +
                                               " by user id, call SetUserId() first!");
  }
  return _userId + "_" + key;
}

std::optional<std::string> LocalKeyValueStorage::LoadJson(const std::string& key) {
  const std::string userKey = UserKey(key);
  // Absence is tested first, so Load returns its default instead of parsing what a missing
  // preference yields.
  if (!Engine::Preferences::HasKey(userKey)) return std::nullopt;
  return Engine::Preferences::GetString(userKey);
}

void LocalKeyValueStorage::SaveJson(const std::string& key, const std::string& json) {
  Engine::Preferences::SetString(UserKey(key), json);
  Engine::Preferences::Save();
}

bool LocalKeyValueStorage::HasKey(const std::string& key) { return Engine::Preferences::HasKey(key); }

void LocalKeyValueStorage::Delete(const std::string& key) {
  if (_userId.empty()) return;
  Engine::Preferences::DeleteKey(UserKey(key));
}

// The new store holds its own id, so a later SetUserId here does not redirect it, though both work
// on the same preferences.
std::shared_ptr<IExtendedKeyValueStorage> LocalKeyValueStorage::ForOwner(const std::string& ownerId) {
  auto pinned = std::make_shared<LocalKeyValueStorage>();
  pinned->SetUserId(ownerId);
  return pinned;
}

}  // namespace Vornek::Quintar
