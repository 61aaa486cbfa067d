// A key-value store held in memory, for suites that need a store but not its persistence
// (the server-synced store as a part sees it, the per-user store of a filter).
//
//   auto store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
//   store->Save("SOUNDS_DISABLED", true);
#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/profile/storage/IKeyValueStorage.h"

namespace TestSupport {

class MemoryKeyValueStorage : public Vornek::Quintar::IKeyValueStorage {
 public:
  std::optional<std::string> LoadJson(const std::string& key) override {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void SaveJson(const std::string& key, const std::string& json) override { values[key] = json; }
  std::map<std::string, std::string> values;

 protected:
  const char* StorageName() const override { return "MemoryKeyValueStorage"; }
};

}  // namespace TestSupport
