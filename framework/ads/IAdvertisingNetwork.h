// An ad network as the ad service uses it: one show request, answered exactly once.
#pragma once

#include <functional>

#include "framework/ads/AdvertisementShowResult.h"

namespace Vornek::Framework::Advertisements {

class IAdvertisingNetwork {
 public:
  virtual ~IAdvertisingNetwork() = default;
  // `onComplete` (may be empty) is called once, on the main thread, now or later.
  virtual void TryShow(AdvertisementType type, std::function<void(const AdvertisementShowResult&)> onComplete) = 0;
};

}  // namespace Vornek::Framework::Advertisements
