// A store of small pieces of player state: each value kept as the JSON text of its stored
// form (names as declared, enumerations as numbers). Load and Save take any type the JSON
// layer converts; a stored value that cannot be read as T is logged and reads as the
// default, so one bad entry never breaks a start.
//
//   store->Save("SOUNDS_DISABLED", true);
//   bool disabled = store->Load<bool>("SOUNDS_DISABLED");   // also accepts a stored 1/0
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "framework/core/Debug.h"
#include "framework/json/JsonConverter.h"

namespace Vornek::Quintar {

class IKeyValueStorage {
 public:
  virtual ~IKeyValueStorage() = default;

  template <class T>
  T Load(const std::string& key, T defaultValue = T{}) {
    std::optional<std::string> json = LoadJson(key);
    if (!json) return defaultValue;
    try {
      return Framework::Serialization::JsonConverter::DeserializeFromJson<T>(*json);
    } catch (const std::exception& e) {
      ::Debug::LogError(std::string(StorageName()) + ": the stored value of '" + key +
                        "' can't be read, using the default: " + e.what());
      return defaultValue;
    }
  }

  template <class T>
  void Save(const std::string& key, const T& value) {
    SaveJson(key, Framework::Serialization::JsonConverter::SerializeToJson(value));
  }

  // The JSON text stored under the key, none when there is none.
  virtual std::optional<std::string> LoadJson(const std::string& key) = 0;
  virtual void SaveJson(const std::string& key, const std::string& json) = 0;

 protected:
  // For log lines.
  virtual const char* StorageName() const = 0;
};

}  // namespace Vornek::Quintar
