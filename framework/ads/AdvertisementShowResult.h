// The kinds of full-screen ad and how one show request ended, with what the network
// reported about the ad. The default result is NOT_READY with empty stats.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/ads/AdvertisementWatchStats.h"

namespace Vornek::Framework::Advertisements {

enum class AdvertisementType : uint8_t {
  INTERSTITIAL = 0,
  REWARDED = 1,
};

enum class AdvertisementShowStatus : uint8_t {
  NOT_READY = 0,
  FAIL = 1,
  WATCH_IN_PROGRESS = 2,
  SKIP = 3,
  SUCCESS = 4,
};

std::string_view ToString(AdvertisementShowStatus status);

struct AdvertisementShowResult {
  AdvertisementShowStatus showStatus = AdvertisementShowStatus::NOT_READY;
  AdvertisementWatchStats stats;
  bool operator==(const AdvertisementShowResult&) const = default;
};

}  // namespace Vornek::Framework::Advertisements
