// The location checks on the geolocation host, for the signed-in player: by the network
// address alone ("geocoding/geoip") or by the device's coordinates ("geocoding/lookup").
// Failures fault the task (logged once by the base); the caller decides what they mean.
//
//   auto client = std::make_shared<LocationApiClient>(settings.GeolocationApiHost(), authData);
//   auto answer = co_await client->GetLocationByIpData();
#pragma once

#include <memory>
#include <string>

#include "app/profile/location/LocationApiData.h"
#include "framework/http/BaseAuthorizedApiClient.h"

namespace Vornek::Quintar::Location {

class LocationApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  LocationApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData);

  Task<std::shared_ptr<LocationResponseData>> GetLocationByIpData();                           // "geocoding/geoip"
  Task<std::shared_ptr<LocationResponseData>> GetLocationData(float latitude, float longitude);  // "geocoding/lookup"
};

}  // namespace Vornek::Quintar::Location
