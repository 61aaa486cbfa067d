/*
 * Fetches the shared configuration through the base client's plain post, so the call needs no
 * signed-in player.
 */
#include "app/profile/api/CommonApiClient.h"

namespace Vornek::Quintar {

CommonApiClient::CommonApiClient(std::string apiUri) : BaseApiClient(std::move(apiUri)) {}

Framework::Async::Task<std::shared_ptr<CommonConfigGetResponseData>> CommonApiClient::GetUserConfigAsync() {
  return PostAndDeserializeToAsync<std::shared_ptr<CommonConfigGetResponseData>>("config/common");
}

}  // namespace Vornek::Quintar
