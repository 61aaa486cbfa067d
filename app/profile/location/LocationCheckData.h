// What a location check is asked with and what it answers: the occasion and kind of check,
// the final status the caller's callback receives, and the result analytics reports.
//
//   checkLocationWithCallbackEvent->Notify({.source = "open_withdraw_screen",
//                                           .type = LocationCheckType::BY_IP_WITH_GEO},
//                                          [](LocationCheckStatus status) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/ReactiveEvent.h"
#include "sdk/location/LocationService.h"

namespace Vornek::Quintar::Location {

enum class LocationCheckType : int32_t {
  BY_IP = 0,           // the network address only
  BY_IP_WITH_GEO = 1,  // the device position, with the player's permission
};

enum class LocationCheckStatus : int32_t {
  GEO_ACCESS_DENIED = 0,
  BLOCKED = 1,
  ALLOWED = 2,
};

// The enumeration's name ("GEO_ACCESS_DENIED").
std::string_view ToString(LocationCheckStatus status);

struct LocationCheckData {
  std::string source;  // the occasion, reported to analytics ("application_initialize")
  LocationCheckType type = LocationCheckType::BY_IP;
  bool isHardCheck = false;  // the screens then offer no way to close them

  friend bool operator==(const LocationCheckData&, const LocationCheckData&) = default;
};

struct LocationCheckResultData {
  std::string method;  // how the server placed the player; empty for the check by address
  std::string addressCountry;
  std::string addressRegion;
  bool isBlacklisted = false;
  Sdk::LocationInfo locationInfo;  // all zero for the check by address
};

// Receives the final status once per completed check.
using LocationCheckCallback = std::function<void(LocationCheckStatus)>;
using CheckLocationWithCallbackEvent = Framework::Rx::ReactiveEvent<LocationCheckData, LocationCheckCallback>;

}  // namespace Vornek::Quintar::Location
