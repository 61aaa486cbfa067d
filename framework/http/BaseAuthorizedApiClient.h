// The base of backend clients whose calls carry the signed-in player's id and token in the
// body. The credentials are read and written into the caller's request object when the
// call is made (the object comes back with them set). Without credentials the call faults
// with MissingAuthenticationDataException and sends nothing.
//
//   Async::Task<ProfileInfoData> GetInfoAsync() {
//     return PostWithAuthAndDeserializeToAsync<ProfileInfoData>("profile/info");
//   }
//   Async::Task<void> SetNameAsync(std::string name) {
//     SetNameRequestData request;           // derives from BaseAuthorizedRequestData
//     request.name = std::move(name);
//     return PostWithAuthAsync("profile/change-name", request);
//   }
#pragma once

#include "framework/core/Exceptions.h"
#include "framework/http/AuthenticationData.h"
#include "framework/http/BaseApiClient.h"
#include "framework/http/BaseAuthorizedRequestData.h"

namespace Vornek::Framework::Networking {

class MissingAuthenticationDataException : public InvalidOperationException {
 public:
  using InvalidOperationException::InvalidOperationException;
};

class BaseAuthorizedApiClient : public BaseApiClient {
 public:
  using AuthenticationDataProperty = Networking::AuthenticationDataProperty;

 protected:
  // A null authData throws ArgumentNullException("authData").
  BaseAuthorizedApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData);

  template <class TInput>
    requires std::is_base_of_v<BaseAuthorizedRequestData, TInput>
  Async::Task<void> PostWithAuthAsync(std::string path, TInput& requestData, SendMode mode = SendMode::Repeatable) {
    if (!FillRequestWithAuthData(requestData)) return MissingCredentials<void>(path);
    return PostAsync(std::move(path), requestData, mode);
  }
  // The body is {"id", "token"} only.
  template <class TOutput>
  Async::Task<TOutput> PostWithAuthAndDeserializeToAsync(std::string path, SendMode mode = SendMode::Repeatable) {
    BaseAuthorizedRequestData request;
    return PostWithAuthAndDeserializeToAsync<TOutput>(std::move(path), request, mode);
  }
  template <class TOutput, class TInput>
    requires std::is_base_of_v<BaseAuthorizedRequestData, TInput>
  Async::Task<TOutput> PostWithAuthAndDeserializeToAsync(std::string path, TInput& requestData,
                                                         SendMode mode = SendMode::Repeatable) {
    if (!FillRequestWithAuthData(requestData)) return MissingCredentials<TOutput>(path);
    return PostAndDeserializeToAsync<TOutput>(std::move(path), requestData, mode);
  }

  std::shared_ptr<AuthenticationDataProperty> _authData;

 private:
  // Overwrites id and token with the current credentials; false when there are none.
  bool FillRequestWithAuthData(BaseAuthorizedRequestData& request) const;

  template <class TOutput>
  Async::Task<TOutput> MissingCredentials(const std::string& path) const {
    return LoggedFault<TOutput>(std::make_exception_ptr(MissingAuthenticationDataException(
        "BaseAuthorizedApiClient: no authentication data for " + _apiUri + path)));
  }
};

}  // namespace Vornek::Framework::Networking
