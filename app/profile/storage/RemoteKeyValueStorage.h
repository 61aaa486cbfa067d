// A store whose values live in the server profile's custom properties. Reads come from a
// working copy that starts from the profile as last loaded. Every write is kept in the
// player's local store as pending ("PROPERTIES_TO_SYNC_SAVE" lists the keys, one entry per
// write; the local entry holds the value) and sent to "profile/set-property" without
// waiting; a confirmed send clears one entry, and the local value goes with the key's last
// entry. A failed send stays pending and goes out again when the store is next created.
// Sends of one key go one at a time: a write made while its key is on the way is sent, with
// the newest value, once that send has been answered, so the server never ends up with an
// older value. The store belongs to the player signed in when it was created: its pending
// entries stay that player's, and nothing is sent once another player has signed in.
// The gaming state creates one per signed-in player.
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
  // Whether the player this store belongs to is still the one signed in (the client posts
  // with whoever's credentials are current).
  bool PlayerStillSignedIn() const;
  void SendProperty(const std::string& key);
  void OnPropertySent(const std::string& key);
  static Framework::Async::Task<void> AwaitSend(Framework::Async::OutliveOwner,
                                                std::shared_ptr<RemoteKeyValueStorage> self, std::string key,
                                                Framework::Async::Task<void> send);

  Ctx _ctx;
  // The local store pinned to the player signed in at creation, unaffected by a later
  // sign-in: a send confirmed afterwards edits this player's entries only.
  std::shared_ptr<IExtendedKeyValueStorage> _player;
  std::string _playerId;
  ::Rx::OrderedDictionary<std::string, std::string> _customProperties;  // key -> JSON text
  std::vector<std::string> _propertiesToSync;  // written, not yet confirmed; one entry per write
  std::vector<std::string> _sendingKeys;       // a send of these is on its way
  std::vector<std::string> _writtenWhileSending;  // written again since their send went out
};

}  // namespace Vornek::Quintar
