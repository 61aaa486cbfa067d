// The wire records of the geolocation host: the device position sent with the strict check,
// and the answer of both checks.
#pragma once

#include <memory>
#include <string>

#include "framework/http/BaseAuthorizedRequestData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Location {

struct LocationRequestData : Framework::Networking::BaseAuthorizedRequestData {
  float latitude = 0;
  float longitude = 0;
};
QUINTAR_JSON_RECORD_DERIVED(LocationRequestData, Framework::Networking::BaseAuthorizedRequestData, latitude, longitude)

struct AddressData {
  std::string country;
  std::string region;
};
QUINTAR_JSON_RECORD(AddressData, country, region)

struct LocationResponseData {
  std::shared_ptr<AddressData> address;
  bool blacklisted = false;  // play for money is not allowed there
  std::string method;
};
QUINTAR_JSON_RECORD(LocationResponseData, address, blacklisted, method)

}  // namespace Vornek::Quintar::Location
