// Request bodies of the profile, password, session and withdraw calls, and the two input
// records the account screens hand over. The authorised ones start with "id" and "token"
// (filled by the client at call time); the two password-reset bodies carry no credentials.
#pragma once

#include <cstdint>
#include <string>

#include "framework/http/BaseAuthorizedRequestData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar {

using Framework::Networking::BaseAuthorizedRequestData;

// ---- what callers hand to the client ------------------------------------------------

struct SendEmailCodeData {
  uint32_t code = 0;     // the confirmation code from the e-mail
  std::string password;  // the account's new password
};

struct ResetPasswordData {
  std::string email;
  uint32_t code = 0;
  std::string password;
};

// ---- wire bodies ----------------------------------------------------------------------

struct SendSetPropertyData : BaseAuthorizedRequestData {
  std::string key;
  std::string value;  // the property's JSON text
};
QUINTAR_JSON_RECORD_DERIVED(SendSetPropertyData, BaseAuthorizedRequestData, key, value)

struct SetNameRequestData : BaseAuthorizedRequestData {
  std::string name;
};
QUINTAR_JSON_RECORD_DERIVED(SetNameRequestData, BaseAuthorizedRequestData, name)

struct ChangeAvatarRequestData : BaseAuthorizedRequestData {
  std::string avatarImage;
};
QUINTAR_JSON_RECORD_DERIVED(ChangeAvatarRequestData, BaseAuthorizedRequestData, avatarImage)

struct SignUpRequestData : BaseAuthorizedRequestData {
  std::string email;
};
QUINTAR_JSON_RECORD_DERIVED(SignUpRequestData, BaseAuthorizedRequestData, email)

struct SetEmailCodeRequestData : BaseAuthorizedRequestData {
  uint32_t code = 0;
  std::string pwd;
};
QUINTAR_JSON_RECORD_DERIVED(SetEmailCodeRequestData, BaseAuthorizedRequestData, code, pwd)

struct SendResetPasswordEmail {
  std::string email;
};
QUINTAR_JSON_RECORD(SendResetPasswordEmail, email)

struct ResetPasswordRequestData {
  std::string email;
  uint32_t code = 0;
  std::string password;
};
QUINTAR_JSON_RECORD(ResetPasswordRequestData, email, code, password)

struct ChangePasswordRequestData : BaseAuthorizedRequestData {
  std::string oldPwd;
  std::string pwd;
};
QUINTAR_JSON_RECORD_DERIVED(ChangePasswordRequestData, BaseAuthorizedRequestData, oldPwd, pwd)

struct SetVersionRequestData : BaseAuthorizedRequestData {
  std::string platform;
  std::string version;
  std::string build;  // the app's environment ("production")
};
QUINTAR_JSON_RECORD_DERIVED(SetVersionRequestData, BaseAuthorizedRequestData, platform, version, build)

struct GetWithdrawalAvailableItemsRequestData : BaseAuthorizedRequestData {};
QUINTAR_JSON_RECORD_DERIVED(GetWithdrawalAvailableItemsRequestData, BaseAuthorizedRequestData)

struct WithdrawRequestData : BaseAuthorizedRequestData {
  double amount = 0;
  std::string email;
};
QUINTAR_JSON_RECORD_DERIVED(WithdrawRequestData, BaseAuthorizedRequestData, amount, email)

}  // namespace Vornek::Quintar
