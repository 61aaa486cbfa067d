/*
 * Sends the two location checks as authorized POST requests and reads both answers into the same
 * record type. The client adds no state of its own: the host and authentication data go to the
 * base, which performs the calls.
 */
#include "app/profile/location/LocationApiClient.h"

namespace Vornek::Quintar::Location {

LocationApiClient::LocationApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
    : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

LocationApiClient::Task<std::shared_ptr<LocationResponseData>> LocationApiClient::GetLocationByIpData() {
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<LocationResponseData>>("geocoding/geoip");
}

LocationApiClient::Task<std::shared_ptr<LocationResponseData>> LocationApiClient::GetLocationData(float latitude,
                                                                                                  float longitude) {
  // Only the coordinates are set here; this method leaves the inherited fields untouched.
  LocationRequestData request;
  request.latitude = latitude;
  request.longitude = longitude;
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<LocationResponseData>>("geocoding/lookup", request);
}

}  // namespace Vornek::Quintar::Location
