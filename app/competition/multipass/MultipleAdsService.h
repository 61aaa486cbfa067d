// What the game run needs of the app's rewarded-ad flows: a series of ads shown one after
// another, answering how many were watched (0 at once for a series of none). The app's
// advertisement service implements it; tests script it.
//
//   auto watch = self->KeepOperation(ads->ShowMultipleAdsAsync({AdvertisementType::REWARDED, 2, false}, placement));
//   uint32_t watched = co_await watch;
#pragma once

#include <cstdint>
#include <string>

#include "framework/ads/AdvertisementShowResult.h"
#include "framework/core/Task.h"

namespace Vornek::Quintar::Advertisements {

struct MultipleAdsWatchData {
  Framework::Advertisements::AdvertisementType type = Framework::Advertisements::AdvertisementType::REWARDED;
  uint32_t totalCount = 0;
  bool retryAllowed = false;  // the pop-ups offer "try again"
  bool operator==(const MultipleAdsWatchData&) const = default;
};

class IMultipleAdsService {
 public:
  virtual ~IMultipleAdsService() = default;
  // The number of ads watched, 0 to totalCount.
  virtual Framework::Async::Task<uint32_t> ShowMultipleAdsAsync(MultipleAdsWatchData watchData,
                                                                std::string placement) = 0;
};

}  // namespace Vornek::Quintar::Advertisements
