// What the ad network reports about one shown (or failed) ad: auction, network, revenue and,
// when the show failed, the error. Read by the ad flows and written into ad analytics events.
#pragma once

#include <string>

namespace Vornek::Framework::Advertisements {

struct AdvertisementWatchStats {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  double revenue = 0;
  std::string precision;
  double lifetimeRevenue = 0;
  int errorCode = 0;
  std::string errorDescription;
  bool operator==(const AdvertisementWatchStats&) const = default;
};

}  // namespace Vornek::Framework::Advertisements
