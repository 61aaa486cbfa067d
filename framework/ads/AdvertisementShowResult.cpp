/*
 * Gives each show status its name as text. The switch has no default, so a value outside the
 * listed ones ends at "UNKNOWN".
 */
#include "framework/ads/AdvertisementShowResult.h"

namespace Vornek::Framework::Advertisements {

std::string_view ToString(AdvertisementShowStatus status) {
  switch (status) {
    case AdvertisementShowStatus::NOT_READY: return "NOT_READY";
    case AdvertisementShowStatus::FAIL: return "FAIL";
    case AdvertisementShowStatus::WATCH_IN_PROGRESS: return "WATCH_IN_PROGRESS";
    case AdvertisementShowStatus::SKIP: return "SKIP";
    case AdvertisementShowStatus::SUCCESS: return "SUCCESS";
  }
  return "UNKNOWN";
}

}  // namespace Vornek::Framework::Advertisements
