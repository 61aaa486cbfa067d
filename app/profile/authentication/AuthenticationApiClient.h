// The account calls made before the player has credentials, on the profile host: the
// anonymous sign-up and the two sign-ins. Failures fault the task (logged once, masked, by
// the base); the caller decides what they mean.
//
//   auto client = std::make_shared<AuthenticationApiClient>(settings.ProfileApiHost());
//   auto pair = co_await client->SignUpAsync();          // {id, token} of a new account
#pragma once

#include <memory>
#include <string>

#include "app/profile/authentication/AuthenticationApiData.h"
#include "framework/http/BaseApiClient.h"

namespace Vornek::Quintar::Authentication {

class AuthenticationApiClient : public Framework::Networking::BaseApiClient {
 public:
  explicit AuthenticationApiClient(std::string apiUri);

  // "profile/create", posted without a body.
  Task<std::shared_ptr<SignUpResponseData>> SignUpAsync();
  // "profile/login-by-email": {"login": null, "email", "password"}.
  Task<std::shared_ptr<SignInResponseData>> SignInWithEmailAsync(std::string email, std::string password);
  // "profile/login/base": {"login", "email": null, "password"}.
  Task<std::shared_ptr<SignInResponseData>> SignInWithLoginAsync(std::string login, std::string password);
};

}  // namespace Vornek::Quintar::Authentication
