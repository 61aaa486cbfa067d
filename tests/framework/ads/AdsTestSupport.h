// A running ad service over a fresh IronSource stand-in, with its shared members.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "framework/ads/AdvertisementService.h"
#include "framework/ads/IronSourceAdvertisingNetworkPm.h"
#include "sdk/ironsource/IronSource.h"

namespace AdsTestSupport {

using namespace Vornek::Framework::Advertisements;
using Vornek::Framework::Rx::ReactiveEvent;

// AdsFixture installs a scripted IronSource, runs the engine around it and gives the ad code one
// set of shared properties and events. A test starts the whole service from ServiceCtx or the
// adapter alone with StartNetwork, then steps frames so that the SDK's answers can arrive. Both
// are built from the same pointers, so setting userId or testAd in a test reaches the running
// code.
inline IronSourceSettings Settings() { return {"7b2e04ac1", "8f3e51b7e", {"rewardedvideo", "interstitial"}}; }

class AdsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    sdk.emplace();
  }
  void TearDown() override {
    // Disposal removes callbacks from the SDK, so the service and adapter go first and the SDK is
    // released last.
    if (service) service->Dispose();
    service.reset();
    if (network) network->Dispose();
    network.reset();
    EngineFixture::TearDown();
    sdk.reset();
  }

  AdvertisementService::Ctx ServiceCtx(std::string source = AdvertisementService::IRON_SOURCE) {
    return {source, userId, testAd, rewardedOpened, interstitialOpened, soundsDisabled, Settings()};
  }
  // The adapter alone, initialised and with an interstitial loaded.
  void StartNetwork() {
    network = IronSourceAdvertisingNetworkPm::Create(
        {userId, testAd, rewardedOpened, interstitialOpened, Settings()});
    Step(2);
  }
  // Asks the adapter for a show; the answer lands in the returned slot.
  std::shared_ptr<std::optional<AdvertisementShowResult>> Show(AdvertisementType type) {
    // The callback shares ownership of the slot, so an answer that comes after the caller has
    // dropped it still has somewhere to go. An empty slot means there is no answer yet.
    auto slot = std::make_shared<std::optional<AdvertisementShowResult>>();
    network->TryShow(type, [slot](const AdvertisementShowResult& r) { *slot = r; });
    return slot;
  }
  // The first star opens the optional and the second goes from the installed scope to the SDK
  // object.
  Sdk::IronSource& Vendor() { return **sdk; }

  std::optional<Sdk::Installed<Sdk::IronSource>::Scope> sdk;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> userId =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("player-1");
  std::shared_ptr<::Rx::ReactiveProperty<bool>> testAd = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<ReactiveEvent<AdvertisementWatchStats>> rewardedOpened =
      std::make_shared<ReactiveEvent<AdvertisementWatchStats>>();
  std::shared_ptr<ReactiveEvent<AdvertisementWatchStats>> interstitialOpened =
      std::make_shared<ReactiveEvent<AdvertisementWatchStats>>();
  std::shared_ptr<AdvertisementService> service;
  std::shared_ptr<IronSourceAdvertisingNetworkPm> network;
};

}  // namespace AdsTestSupport
