// "ads/watch": tells the backend that one rewarded ad was watched, with the revenue the
// ad network reported. The body carries the signed-in player's "id" and "token".
#pragma once

#include <memory>
#include <string>

#include "framework/http/BaseAuthorizedApiClient.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Advertisements {

using Framework::Networking::BaseAuthorizedRequestData;

struct AdsWatchRequestData : BaseAuthorizedRequestData {
  double revenue = 0;
};
QUINTAR_JSON_RECORD_DERIVED(AdsWatchRequestData, BaseAuthorizedRequestData, revenue)

class AdvertisingApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  AdvertisingApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
      : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

  Task<void> CommitAdWatch(double revenue) {
    AdsWatchRequestData request;
    request.revenue = revenue;
    return PostWithAuthAsync("ads/watch", request);
  }
};

}  // namespace Vornek::Quintar::Advertisements
