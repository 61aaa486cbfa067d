// The per-player store on the engine's preference store: each value is the JSON text of
// its stored form under "<player id>_<key>", written to disk at every save. The profile
// entity makes one for the run and sets the player id at each sign-in, so one key reads
// different values for different players on a device.
//
//   store->SetUserId("p-1");
//   store->Save("SOUNDS_DISABLED", true);   // preference "p-1_SOUNDS_DISABLED" = "true"
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/profile/storage/IExtendedKeyValueStorage.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar {

class LocalKeyValueStorage : public Framework::BaseDisposable, public IExtendedKeyValueStorage {
 public:
  LocalKeyValueStorage() = default;

  void SetUserId(std::string userId) { _userId = std::move(userId); }
  const std::string& UserId() const { return _userId; }

  // Load and Save without a player id throw InvalidOperationException.
  std::optional<std::string> LoadJson(const std::string& key) override;
  void SaveJson(const std::string& key, const std::string& json) override;

  // Whether the preference store holds the key as given, not in its per-player form: the
  // bare keys of older versions are found this way.
  bool HasKey(const std::string& key) override;
  // Removes the player's entry of the key (the one Save writes); nothing without a player.
  void Delete(const std::string& key) override;

  std::string OwnerId() const override { return _userId; }
  std::shared_ptr<IExtendedKeyValueStorage> ForOwner(const std::string& ownerId) override;

 protected:
  const char* StorageName() const override { return "LocalKeyValueStorage"; }

 private:
  std::string UserKey(const std::string& key) const;

  std::string _userId;
};

}  // namespace Vornek::Quintar
