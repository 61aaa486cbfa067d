// What the sign-in screen hands to authentication: the e-mail and password as typed.
#pragma once

#include <string>

namespace Vornek::Quintar::Authentication {

struct LoginData {
  std::string email;
  std::string password;
  bool operator==(const LoginData&) const = default;
};

}  // namespace Vornek::Quintar::Authentication
