// Moves a value that older versions kept under a bare preference key into a store, once:
// the value is saved under the same key in the store and the bare key is deleted. Callers
// run it before they first read the key.
//
//   PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave("HAPTICS_DISABLED", *localStorage);
#pragma once

#include <string>

#include "app/profile/storage/IKeyValueStorage.h"

namespace Vornek::Quintar {

class PreferencesToKeyValueStorageTransferTool {
 public:
  // A bare bool was the integer 1 for true.
  static void TryTransferBoolSave(const std::string& key, IKeyValueStorage& store);
  static void TryTransferStringSave(const std::string& key, IKeyValueStorage& store);
};

}  // namespace Vornek::Quintar
