#include "app/profile/storage/RemoteKeyValueStorage.h"

#include <algorithm>

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar {

namespace {

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::shared_ptr<RemoteKeyValueStorage> RemoteKeyValueStorage::Create(Ctx ctx) {
  if (!ctx.localStorage) throw Framework::ArgumentNullException("localStorage");
  if (!ctx.profileApiClient) throw Framework::ArgumentNullException("profileApiClient");
  std::shared_ptr<RemoteKeyValueStorage> storage(new RemoteKeyValueStorage(std::move(ctx)));
  storage->SendPendingProperties();
  return storage;
}

RemoteKeyValueStorage::RemoteKeyValueStorage(Ctx ctx) : _ctx(std::move(ctx)) {}

std::shared_ptr<IExtendedKeyValueStorage> RemoteKeyValueStorage::PinnedLocalStorage() const {
  auto pinned = _ctx.localStorage->ForOwner(_ctx.localStorage->OwnerId());
  return pinned ? pinned : _ctx.localStorage;
}

void RemoteKeyValueStorage::SendPendingProperties() {
  auto player = PinnedLocalStorage();
  _propertiesToSync = player->Load<std::vector<std::string>>(PROPERTIES_TO_SYNC_SAVE);
  if (_ctx.profileCustomProperties) {
    _ctx.profileCustomProperties->ForEach(
        [this](const std::string& key, const std::string& value) { _customProperties.Set(key, value); });
  }

  // A pending key without a local value has nothing to send: posting it would put null over
  // the server's value.
  std::vector<std::string> sendable;
  for (const auto& key : _propertiesToSync) {
    auto value = player->Load<std::optional<std::string>>(key, std::nullopt);
    if (!value) {
      ::Debug::LogError("RemoteKeyValueStorage: pending property '" + key + "' has no local value, dropped");
      continue;
    }
    _customProperties.Set(key, *value);
    sendable.push_back(key);
  }
  if (sendable.size() != _propertiesToSync.size()) {
    _propertiesToSync = sendable;
    player->Save(PROPERTIES_TO_SYNC_SAVE, _propertiesToSync);
  }
  for (const auto& key : sendable) SendProperty(key, player);
}

std::optional<std::string> RemoteKeyValueStorage::LoadJson(const std::string& key) {
  if (const std::string* json = _customProperties.Find(key)) return *json;
  return std::nullopt;
}

void RemoteKeyValueStorage::SaveJson(const std::string& key, const std::string& json) {
  auto player = PinnedLocalStorage();
  _customProperties.Set(key, json);
  player->Save(key, json);  // the JSON text, kept as a JSON string
  _propertiesToSync.push_back(key);
  player->Save(PROPERTIES_TO_SYNC_SAVE, _propertiesToSync);
  SendProperty(key, std::move(player));
}

void RemoteKeyValueStorage::SendProperty(const std::string& key, std::shared_ptr<IExtendedKeyValueStorage> player) {
  const std::string* value = _customProperties.Find(key);
  if (!value || !Contains(_propertiesToSync, key)) {
    ::Debug::LogError("RemoteKeyValueStorage: Can't Send property async with key:'" + key + "'!");
    return;
  }
  // Two sends of one key in flight could reach the server in either order; the one on its
  // way sends the newest value again when it is confirmed.
  if (Contains(_sendingKeys, key)) return;
  _sendingKeys.push_back(key);
  SendSetPropertyData data;
  data.key = key;
  data.value = *value;
  auto send = _ctx.profileApiClient->SetProperty(std::move(data));
  // Nobody awaits the send; it pins this store until it is answered.
  AwaitSend(std::static_pointer_cast<RemoteKeyValueStorage>(shared_from_this()), key, std::move(player),
            std::move(send));
}

Framework::Async::Task<void> RemoteKeyValueStorage::AwaitSend(std::shared_ptr<RemoteKeyValueStorage> self,
                                                              std::string key,
                                                              std::shared_ptr<IExtendedKeyValueStorage> player,
                                                              Framework::Async::Task<void> send) {
  bool confirmed = false;
  try {
    co_await send;
    confirmed = true;
  } catch (...) {
    // Already logged (credentials masked) by the API base.
  }
  auto& sending = self->_sendingKeys;
  if (auto it = std::find(sending.begin(), sending.end(), key); it != sending.end()) sending.erase(it);
  if (!confirmed) {
    DEBUG_LOG_WARNING("RemoteKeyValueStorage: property '" + key + "' stays pending until the next start");
    co_return;
  }
  self->OnPropertySent(key, *player);
  if (Contains(self->_propertiesToSync, key)) self->SendProperty(key, std::move(player));
}

void RemoteKeyValueStorage::OnPropertySent(const std::string& key, IExtendedKeyValueStorage& player) {
  auto it = std::find(_propertiesToSync.begin(), _propertiesToSync.end(), key);
  if (it != _propertiesToSync.end()) _propertiesToSync.erase(it);
  // A later write of the key is still on its way: its value must stay on disk until confirmed.
  if (!Contains(_propertiesToSync, key)) player.Delete(key);
  player.Save(PROPERTIES_TO_SYNC_SAVE, _propertiesToSync);
}

}  // namespace Vornek::Quintar
