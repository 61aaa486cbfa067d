// What a flow paid with ads needs of the rewarded-ad series: a series for a placement and,
// in the end, how many of its ads were watched (0 at once for a series of none).
// QuintarAdvertisementService implements it; the tests of those flows script it.
#pragma once

#include <cstdint>
#include <string>

#include "app/monetisation/ads/MultipleAdsWatchData.h"
#include "framework/core/Task.h"

namespace Vornek::Quintar::Advertisements {

class IMultipleAdsService {
 public:
  virtual ~IMultipleAdsService() = default;
  virtual Framework::Async::Task<uint32_t> ShowMultipleAdsAsync(MultipleAdsWatchData watchData,
                                                                std::string placement) = 0;
};

}  // namespace Vornek::Quintar::Advertisements
