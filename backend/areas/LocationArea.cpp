// Where the player is and whether play for money is allowed there. "geocoding/geoip" takes
// the network address to be at the fixture's place (tests move it); "geocoding/lookup"
// finds the region holding the coordinates. A point in no known region is refused
// (blacklisted), as a service that cannot place a player must not let them play for money.
#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"

namespace Backend::Areas {

namespace {

Json Answer(const Fixtures& fixtures, const Place& place, bool known, const char* method) {
  return {{"address", {{"country", place.country}, {"region", place.region}}},
          {"blacklisted", !known || fixtures.IsBlacklisted(place)},
          {"method", method}};
}

Json GeoIp(Call& call) {
  Place place = call.services.live.IpPlace().value_or(call.fixtures().ipPlace);
  return Answer(call.fixtures(), place, true, "geoip");
}

Json Lookup(Call& call) {
  double latitude = call.body.Number("latitude");
  double longitude = call.body.Number("longitude");
  if (latitude < -90 || latitude > 90 || longitude < -180 || longitude > 180)
    throw ApiError(Codes::LOCATION_INVALID, "Latitude is within [-90, 90] and longitude within [-180, 180]");
  const Region* region = call.fixtures().RegionAt(latitude, longitude);
  return Answer(call.fixtures(), region ? region->place : Place{}, region != nullptr, "lookup");
}

}  // namespace

void RegisterLocation(Router& router) {
  router.Add("geocoding/geoip", Access::Player, GeoIp);
  router.Add("geocoding/lookup", Access::Player, Lookup);
}

}  // namespace Backend::Areas
