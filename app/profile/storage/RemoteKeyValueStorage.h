// A store whose values live in the server profile's custom properties. Reads come from a
// working copy that starts from the profile as last loaded. Every write is kept in the
// player's local store as pending ("PROPERTIES_TO_SYNC_SAVE" lists the keys, the local
// entry holds the value) and sent to "profile/set-property" without waiting; a confirmed
// send clears one write, a failed one stays pending and goes out again when the store is
// next created. Sends of one key go one at a time, each with the newest value, so the
// server cannot end up with an older one. The gaming state creates one per signed-in player.
//
//   auto store = RemoteKeyValueStorage::Create({profile.customProperties, localStorage, profileApiClient});
//   store->Save("WAITING_SCREEN_TUTORIAL_SAVE", true);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/storage/IExtendedKeyValueStorage.h"
#include "framework/core/BaseDisposable.h"
#include "rx/OrderedDictionary.h"
#include "rx/ReactiveDictionary.h"

namespace Vornek::Quintar {

class RemoteKeyValueStorage : public Framework::BaseDisposable, public IKeyValueStorage {
 public:
  static constexpr const char* PROPERTIES_TO_SYNC_SAVE = "PROPERTIES_TO_SYNC_SAVE";

  struct Ctx {
    // The profile's custom properties (key -> JSON text), copied once at creation.
    std::shared_ptr<::Rx::IReadOnlyReactiveDictionary<std::string, std::string>> profileCustomProperties;
    std::shared_ptr<IExtendedKeyValueStorage> localStorage;
    std::shared_ptr<ProfileApiClient> profileApiClient;
  };

  // Sends every pending key at once. A null localStorage or profileApiClient throws
  // ArgumentNullException; a local store without a player throws as its Load does.
  static std::shared_ptr<RemoteKeyValueStorage> Create(Ctx ctx);

  std::optional<std::string> LoadJson(const std::string& key) override;
  // Returns at once; the send's outcome reaches only the pending list and the log.
  void SaveJson(const std::string& key, const std::string& json) override;

 protected:
  const char* StorageName() const override { return "RemoteKeyValueStorage"; }

 private:
  explicit RemoteKeyValueStorage(Ctx ctx);
  void SendPendingProperties();
  // The local store as it addresses the signed-in player now, unaffected by a later
  // sign-in: a send confirmed afterwards must edit this player's entries only.
  std::shared_ptr<IExtendedKeyValueStorage> PinnedLocalStorage() const;
  void SendProperty(const std::string& key, std::shared_ptr<IExtendedKeyValueStorage> player);
  void OnPropertySent(const std::string& key, IExtendedKeyValueStorage& player);
  static Framework::Async::Task<void> AwaitSend(std::shared_ptr<RemoteKeyValueStorage> self, std::string key,
                                                std::shared_ptr<IExtendedKeyValueStorage> player,
                                                Framework::Async::Task<void> send);

  Ctx _ctx;
  ::Rx::OrderedDictionary<std::string, std::string> _customProperties;  // key -> JSON text
  std::vector<std::string> _propertiesToSync;  // written, not yet confirmed; one entry per write
  std::vector<std::string> _sendingKeys;       // a send of these is on its way
};

}  // namespace Vornek::Quintar
