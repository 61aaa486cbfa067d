#include "app/profile/storage/RemoteKeyValueStorage.h"

#include <algorithm>

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar {

namespace {

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Removes the first occurrence; false when there is none.
bool RemoveFirst(std::vector<std::string>& keys, const std::string& key) {
  auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end()) return false;
  keys.erase(it);
  return true;
}

}  // namespace

std::shared_ptr<RemoteKeyValueStorage> RemoteKeyValueStorage::Create(Ctx ctx) {
  if (!ctx.localStorage) throw Framework::ArgumentNullException("localStorage");
  if (!ctx.profileApiClient) throw Framework::ArgumentNullException("profileApiClient");
  std::shared_ptr<RemoteKeyValueStorage> storage(new RemoteKeyValueStorage(std::move(ctx)));
  storage->SendPendingProperties();
  return storage;
}

RemoteKeyValueStorage::RemoteKeyValueStorage(Ctx ctx)
    : _ctx(std::move(ctx)), _playerId(_ctx.localStorage->OwnerId()) {
  _player = _ctx.localStorage->ForOwner(_playerId);
  if (!_player) _player = _ctx.localStorage;
}

bool RemoteKeyValueStorage::PlayerStillSignedIn() const { return _ctx.localStorage->OwnerId() == _playerId; }

void RemoteKeyValueStorage::SendPendingProperties() {
  _propertiesToSync = _player->Load<std::vector<std::string>>(PROPERTIES_TO_SYNC_SAVE);
  if (_ctx.profileCustomProperties) {
    _ctx.profileCustomProperties->ForEach(
        [this](const std::string& key, const std::string& value) { _customProperties.Set(key, value); });
  }

  // A pending key without a local value has nothing to send: posting it would put null over
  // the server's value.
  std::vector<std::string> sendable;
  for (const auto& key : _propertiesToSync) {
    auto value = _player->Load<std::optional<std::string>>(key, std::nullopt);
    if (!value) {
      ::Debug::LogError("RemoteKeyValueStorage: pending property '" + key + "' has no local value, dropped");
      continue;
    }
    _customProperties.Set(key, *value);
    sendable.push_back(key);
  }
  if (sendable.size() != _propertiesToSync.size()) {
    _propertiesToSync = sendable;
    _player->Save(PROPERTIES_TO_SYNC_SAVE, _propertiesToSync);
  }
  for (const auto& key : sendable) SendProperty(key);
}

std::optional<std::string> RemoteKeyValueStorage::LoadJson(const std::string& key) {
  if (const std::string* json = _customProperties.Find(key)) return *json;
  return std::nullopt;
}

void RemoteKeyValueStorage::SaveJson(const std::string& key, const std::string& json) {
  _customProperties.Set(key, json);
  _player->Save(key, json);  // the JSON text, kept as a JSON string
  _propertiesToSync.push_back(key);
  _player->Save(PROPERTIES_TO_SYNC_SAVE, _propertiesToSync);
  SendProperty(key);
}

void RemoteKeyValueStorage::SendProperty(const std::string& key) {
  const std::string* value = _customProperties.Find(key);
  if (!value || !Contains(_propertiesToSync, key)) {
    ::Debug::LogError("RemoteKeyValueStorage: Can't Send property async with key:'" + key + "'!");
    return;
  }
  // Two sends of one key in flight could reach the server in either order; this write goes
  // out, with the newest value, when the one on its way has been answered.
  if (Contains(_sendingKeys, key)) {
    if (!Contains(_writtenWhileSending, key)) _writtenWhileSending.push_back(key);
    return;
  }
  // The body would carry the new player's credentials: it waits for its own player's next start.
  if (!PlayerStillSignedIn()) {
    DEBUG_LOG_WARNING("RemoteKeyValueStorage: property '" + key + "' stays pending, its player has signed out");
    return;
  }
  _sendingKeys.push_back(key);
  SendSetPropertyData data;
  data.key = key;
  data.value = *value;
  auto send = _ctx.profileApiClient->SetProperty(std::move(data));
  // Nobody awaits the send; it pins this store until it is answered, even once disposed.
  AwaitSend({}, std::static_pointer_cast<RemoteKeyValueStorage>(shared_from_this()), key, std::move(send));
}

Framework::Async::Task<void> RemoteKeyValueStorage::AwaitSend(Framework::Async::OutliveOwner,
                                                              std::shared_ptr<RemoteKeyValueStorage> self,
                                                              std::string key, Framework::Async::Task<void> send) {
  bool confirmed = false;
  try {
    co_await send;
    confirmed = true;
  } catch (...) {
    // Already logged (credentials masked) by the API base.
  }
  RemoveFirst(self->_sendingKeys, key);
  const bool writtenAgain = RemoveFirst(self->_writtenWhileSending, key);
  if (confirmed) {
    self->OnPropertySent(key);
  } else {
    DEBUG_LOG_WARNING("RemoteKeyValueStorage: property '" + key + "' stays pending until the next start");
  }
  // A failed send is not retried in this run; a write made meanwhile still gets its own send.
  // After a confirmed one, entries left by earlier failures go out with the newest value, so
  // the list empties without waiting for a restart.
  const bool sendAgain = writtenAgain || (confirmed && Contains(self->_propertiesToSync, key));
  if (sendAgain && !self->IsDisposed()) self->SendProperty(key);
}

void RemoteKeyValueStorage::OnPropertySent(const std::string& key) {
  RemoveFirst(_propertiesToSync, key);
  // A later write of the key is still pending: its value must stay on disk until confirmed.
  if (!Contains(_propertiesToSync, key)) _player->Delete(key);
  _player->Save(PROPERTIES_TO_SYNC_SAVE, _propertiesToSync);
}

}  // namespace Vornek::Quintar
