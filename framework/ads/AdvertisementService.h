// AdvertisementService: turns one ad show request into one awaited result, through the ad
// network its source names ("iron_source"; any other source has none and every request
// ends FAIL at once).
//
//   auto ads = AdvertisementService::Create({.source = "iron_source", ...});
//   AdvertisementShowResult result = co_await ads->ShowAdvertisementAsync(AdvertisementType::REWARDED);
#pragma once

#include <memory>
#include <string>

#include "framework/ads/AdvertisementShowResult.h"
#include "framework/ads/IAdvertisingNetwork.h"
#include "framework/ads/IronSourceSettings.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Advertisements {

class AdvertisementService final : public BaseDisposable {
 public:
  static constexpr const char* IRON_SOURCE = "iron_source";

  struct Ctx {
    std::string source;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> userId;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> testAd;
    std::shared_ptr<Rx::ReactiveEvent<AdvertisementWatchStats>> rewardedAdvertisementOpenedEvent;
    std::shared_ptr<Rx::ReactiveEvent<AdvertisementWatchStats>> interstitialAdvertisementOpenedEvent;
    // Carried for the app; the service does not read it.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> soundsDisabled;
    IronSourceSettings ironSourceSettings;
  };

  static std::shared_ptr<AdvertisementService> Create(Ctx ctx);

  // Completes with the network's first answer; never when the service is disposed while an
  // ad is on screen (the waiting code is then abandoned).
  Async::Task<AdvertisementShowResult> ShowAdvertisementAsync(AdvertisementType type);

  bool HasNetwork() const { return _currentNetwork != nullptr; }

 private:
  explicit AdvertisementService(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  Ctx _ctx;
  std::shared_ptr<IAdvertisingNetwork> _currentNetwork;
};

}  // namespace Vornek::Framework::Advertisements
