// What the profile client and store tests share on top of the loopback test scope: a
// signed-in player's credentials and how long a started exchange may take to run out.
#pragma once

#include <memory>
#include <string>

#include "framework/http/AuthenticationData.h"
#include "support/LoopbackTestEnv.h"

namespace ProfileTests {

using ProfileTestEnv = TestSupport::LoopbackTestEnv;
using TestSupport::FaultText;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;

// Virtual seconds after which every started exchange has run out (3 attempts, 5 s apart).
constexpr int kRetryWindowSeconds = 12;

inline std::shared_ptr<AuthProperty> SignedIn(const std::string& id, const std::string& token) {
  return std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>(id, token));
}

}  // namespace ProfileTests
