// The progress of a series of ads as the multiple-ads screen shows it: which ad of how many
// is on, and whether the player may close the screen. Written only by the ad service.
#pragma once

#include <cstdint>

namespace Vornek::Quintar::Data {

struct MultipleAdsShowScreenData {
  uint32_t watchNumber = 0;
  uint32_t totalCount = 0;
  bool closeButtonEnabled = false;

  friend bool operator==(const MultipleAdsShowScreenData&, const MultipleAdsShowScreenData&) = default;
};

}  // namespace Vornek::Quintar::Data
