// The wire records of the account calls that go without credentials: the anonymous sign-up
// answer and the sign-in request and answer (snake_case keys: "prof_id").
#pragma once

#include <optional>
#include <string>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Authentication {

struct SignUpResponseData {
  std::string id;
  std::string token;
};
QUINTAR_JSON_RECORD(SignUpResponseData, id, token)

// One of login and e-mail is sent; the other goes out as null.
struct SignInRequestData {
  std::optional<std::string> login;
  std::optional<std::string> email;
  std::string password;
};
QUINTAR_JSON_RECORD(SignInRequestData, login, email, password)

struct SignInResponseData {
  std::string profId;
  std::string token;
};
QUINTAR_JSON_RECORD(SignInResponseData, profId, token)

}  // namespace Vornek::Quintar::Authentication
