/*
 * Obtains an id and token for a player who has none yet, which is why it builds on the base
 * without authorisation. The pair is only returned: the caller checks it and publishes it to the
 * authentication property.
 */
#include "app/profile/authentication/AuthenticationApiClient.h"

namespace Vornek::Quintar::Authentication {

AuthenticationApiClient::AuthenticationApiClient(std::string apiUri) : BaseApiClient(std::move(apiUri)) {}

AuthenticationApiClient::Task<std::shared_ptr<SignUpResponseData>> AuthenticationApiClient::SignUpAsync() {
  return PostAndDeserializeToAsync<std::shared_ptr<SignUpResponseData>>("profile/create");
}

AuthenticationApiClient::Task<std::shared_ptr<SignInResponseData>> AuthenticationApiClient::SignInWithEmailAsync(
    std::string email, std::string password) {
  SignInRequestData request;
  request.email = std::move(email);
  request.password = std::move(password);
  return PostAndDeserializeToAsync<std::shared_ptr<SignInResponseData>>("profile/login-by-email", std::move(request));
}

AuthenticationApiClient::Task<std::shared_ptr<SignInResponseData>> AuthenticationApiClient::SignInWithLoginAsync(
    std::string login, std::string password) {
  SignInRequestData request;
  // The e-mail is left unset rather than assigned "", because an empty optional goes out as null
  // while an empty string would be sent as a value.
  request.login = std::move(login);
  request.password = std::move(password);
  return PostAndDeserializeToAsync<std::shared_ptr<SignInResponseData>>("profile/login/base", std::move(request));
}

}  // namespace Vornek::Quintar::Authentication
