// The backend's common configuration ("config/common"), fetched without credentials even
// when a player is signed in. Built on the tournament host by the configuration part.
//
//   auto client = std::make_shared<CommonApiClient>(networkSettings.TournamentApiHost());
//   auto request = client->GetUserConfigAsync();
//   auto answer = co_await request;   // null when "result" is absent
#pragma once

#include <memory>
#include <string>

#include "app/profile/api/CommonConfigResponseData.h"
#include "framework/http/BaseApiClient.h"

namespace Vornek::Quintar {

class CommonApiClient : public Framework::Networking::BaseApiClient {
 public:
  explicit CommonApiClient(std::string apiUri);

  // Posted with no body at all: the request record is null.
  Framework::Async::Task<std::shared_ptr<CommonConfigGetResponseData>> GetUserConfigAsync();
};

}  // namespace Vornek::Quintar
