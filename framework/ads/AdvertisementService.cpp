/*
 * Picks an ad network from the source string at creation and turns its callback answer into a
 * task. With another source no network is made, and show requests complete at once with FAIL, as
 * they do after disposal.
 */
#include "framework/ads/AdvertisementService.h"

#include "framework/ads/IronSourceAdvertisingNetworkPm.h"

namespace Vornek::Framework::Advertisements {

std::shared_ptr<AdvertisementService> AdvertisementService::Create(Ctx ctx) {
  auto service = std::shared_ptr<AdvertisementService>(new AdvertisementService(std::move(ctx)));
  service->Start();
  return service;
}

void AdvertisementService::Start() {
  if (_ctx.source != IRON_SOURCE) return;
  _currentNetwork = AddUnsafe(IronSourceAdvertisingNetworkPm::Create(
      {_ctx.userId, _ctx.testAd, _ctx.rewardedAdvertisementOpenedEvent, _ctx.interstitialAdvertisementOpenedEvent,
       _ctx.ironSourceSettings}));
}

Async::Task<AdvertisementShowResult> AdvertisementService::ShowAdvertisementAsync(AdvertisementType type) {
  if (!_currentNetwork || IsDisposed())
    return Async::Task<AdvertisementShowResult>::FromResult({AdvertisementShowStatus::FAIL, {}});
  auto result = std::make_shared<Async::TaskCompletionSource<AdvertisementShowResult>>();
  auto task = result->GetTask();
  // The lambda shares the completion source, which therefore lives as long as the network keeps
  // the callback, even after this method returns.
  _currentNetwork->TryShow(type, [result](const AdvertisementShowResult& shown) { result->TrySetResult(shown); });
  return task;
}

}  // namespace Vornek::Framework::Advertisements
