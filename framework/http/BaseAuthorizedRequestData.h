// The base of every authorised request body: the player's id and token come first on the
// wire ("id", "token"); subclasses add their fields after them with
// QUINTAR_JSON_RECORD_DERIVED(MyRequestData, BaseAuthorizedRequestData, ...).
#pragma once

#include <string>

#include "framework/json/JsonFields.h"

namespace Vornek::Framework::Networking {

struct BaseAuthorizedRequestData {
  std::string id;
  std::string token;
};
QUINTAR_JSON_RECORD(BaseAuthorizedRequestData, id, token)

}  // namespace Vornek::Framework::Networking
