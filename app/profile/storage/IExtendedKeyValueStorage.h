// A key-value store that can also test for and delete entries. A store whose entries
// belong to someone (the per-player store) can also hand out a view pinned to that owner,
// for work that finishes after the owner may have changed (a send confirmed after a
// sign-in must not edit the next player's entries).
#pragma once

#include <memory>
#include <string>

#include "app/profile/storage/IKeyValueStorage.h"

namespace Vornek::Quintar {

class IExtendedKeyValueStorage : public IKeyValueStorage {
 public:
  virtual bool HasKey(const std::string& key) = 0;
  virtual void Delete(const std::string& key) = 0;

  // Whose entries the store addresses now; empty for a store without owners.
  virtual std::string OwnerId() const { return {}; }
  // The same entries of that owner, whoever is the owner later; null when the store has
  // no owners (use the store itself then).
  virtual std::shared_ptr<IExtendedKeyValueStorage> ForOwner(const std::string& /*ownerId*/) { return nullptr; }
};

}  // namespace Vornek::Quintar
