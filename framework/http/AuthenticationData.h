// The signed-in player's credentials, shared as a reference record: built once with both
// values and never changed, so a reactive property holding it notifies on every new object.
// The authentication part owns it; the web-API base reads it, so it lives down here
// (app code may alias it into its own namespace).
#pragma once

#include <memory>
#include <string>

#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Networking {

class AuthenticationData {
 public:
  AuthenticationData(std::string userId, std::string token) : userId(std::move(userId)), token(std::move(token)) {}

  const std::string userId;
  const std::string token;
};

using AuthenticationDataPtr = std::shared_ptr<const AuthenticationData>;
using AuthenticationDataProperty = ::Rx::IReadOnlyReactiveProperty<AuthenticationDataPtr>;

}  // namespace Vornek::Framework::Networking
