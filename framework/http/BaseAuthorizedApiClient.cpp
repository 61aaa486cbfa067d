/*
 * Reads the credentials from _authData at each call, so a changed value reaches the next request
 * without a new client.
 */
#include "framework/http/BaseAuthorizedApiClient.h"

namespace Vornek::Framework::Networking {

BaseAuthorizedApiClient::BaseAuthorizedApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
    : BaseApiClient(std::move(apiUri)), _authData(std::move(authData)) {
  if (!_authData) throw ArgumentNullException("authData");
}

bool BaseAuthorizedApiClient::FillRequestWithAuthData(BaseAuthorizedRequestData& request) const {
  const AuthenticationDataPtr& current = _authData->Value();
  // Without credentials the request keeps the id and token it came with.
  if (!current) return false;
  request.id = current->userId;
  request.token = current->token;
  return true;
}

}  // namespace Vornek::Framework::Networking
