#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"

#include "engine/Preferences.h"

namespace Vornek::Quintar {

namespace {

// Written at once, so the move happens once even when the run ends abruptly.
void DeleteBareKey(const std::string& key) {
  Engine::Preferences::DeleteKey(key);
  Engine::Preferences::Save();
}

}  // namespace

void PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(const std::string& key, IKeyValueStorage& store) {
  if (!Engine::Preferences::HasKey(key)) return;
  store.Save(key, Engine::Preferences::GetInt(key) == 1);
  DeleteBareKey(key);
}

void PreferencesToKeyValueStorageTransferTool::TryTransferStringSave(const std::string& key, IKeyValueStorage& store) {
  if (!Engine::Preferences::HasKey(key)) return;
  store.Save(key, Engine::Preferences::GetString(key));
  DeleteBareKey(key);
}

}  // namespace Vornek::Quintar
