// The vocabulary of a series of rewarded ads: what a paid-by-ads entry asks for, what the
// progress screen shows and how the ad pop-ups answer.
#pragma once

#include <cstdint>

#include "framework/ads/AdvertisementShowResult.h"

namespace Vornek::Quintar::Advertisements {

struct MultipleAdsWatchData {
  Framework::Advertisements::AdvertisementType type = Framework::Advertisements::AdvertisementType::REWARDED;
  uint32_t totalCount = 0;
  bool retryAllowed = false;  // whether the pop-ups offer "try again"
  bool operator==(const MultipleAdsWatchData&) const = default;
};

// The progress screen: the number of the ad being shown (from 1) of `totalCount`.
struct MultipleAdsShowScreenData {
  uint32_t watchNumber = 0;
  uint32_t totalCount = 0;
  bool closeButtonEnabled = false;
  bool operator==(const MultipleAdsShowScreenData&) const = default;
};

enum class AdsPopupScreenResult : int32_t {
  EXIT = 0,
  TRY_AGAIN = 1,
};

}  // namespace Vornek::Quintar::Advertisements
