// IronSourceAdvertisingNetworkPm: the ad network over the IronSource SDK. It initialises
// the SDK with the platform's app key and ad units, keeps an interstitial loaded (a failed
// load is retried after 2, 4, ... 64 s of real time), shows rewarded and interstitial ads
// and maps the SDK's callbacks to one result per show:
//   a show while another is on screen   WATCH_IN_PROGRESS (the one on screen goes on)
//   test ads                            SUCCESS at once, nothing shown
//   before the SDK's initialisation     FAIL
//   no ad ready                         NOT_READY
//   show failed                         FAIL with the SDK's error in the stats
//   interstitial closed                 SUCCESS
//   rewarded closed                     SUCCESS when the reward came before the close or
//                                       within 1 s of real time after it, else SKIP
// The SDK may call back on any thread: every callback is passed to the main thread before
// it touches this object, and the opened events and results are raised there only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "framework/ads/AdvertisementShowResult.h"
#include "framework/ads/IAdvertisingNetwork.h"
#include "framework/ads/IronSourceSettings.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "sdk/ironsource/IronSource.h"

namespace Vornek::Framework::Advertisements {

class IronSourceAdvertisingNetworkPm final : public BaseDisposable, public IAdvertisingNetwork {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> userId;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> testAd;
    std::shared_ptr<Rx::ReactiveEvent<AdvertisementWatchStats>> rewardedAdvertisementOpenedEvent;
    std::shared_ptr<Rx::ReactiveEvent<AdvertisementWatchStats>> interstitialAdvertisementOpenedEvent;
    IronSourceSettings settings;
  };

  // How long after a rewarded ad closed its reward still counts, in seconds of real time.
  static constexpr double REWARD_WAIT_SECONDS = 1;
  // Interstitial reload after the n-th failure in a row: 2^min(n, 6) seconds of real time.
  static constexpr int MAX_RETRY_EXPONENT = 6;

  static std::shared_ptr<IronSourceAdvertisingNetworkPm> Create(Ctx ctx);
  // The key the SDK is initialised with on this platform ("undefined" off iPhone and Android).
  static std::string AppKeyFor(const std::string& enginePlatform, const IronSourceSettings& settings);

  void TryShow(AdvertisementType type, std::function<void(const AdvertisementShowResult&)> onComplete) override;

  bool Initialized() const { return _initialized; }
  int InterstitialLoadRetryAttempt() const { return _interstitialLoadRetryAttempt; }

 protected:
  void OnDispose() override;

 private:
  using Handler = void (IronSourceAdvertisingNetworkPm::*)(const Sdk::IronSourceCallbackArgs&);

  explicit IronSourceAdvertisingNetworkPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  Sdk::IronSource::CallbackId Register(Sdk::IronSourceEvent event, Handler handler);

  void OnInitializationCompleted(const Sdk::IronSourceCallbackArgs& args);
  void OnRewardedLoadFailed(const Sdk::IronSourceCallbackArgs& args);
  void OnRewardedShowFailed(const Sdk::IronSourceCallbackArgs& args);
  void OnRewardedOpened(const Sdk::IronSourceCallbackArgs& args);
  void OnRewardedRewarded(const Sdk::IronSourceCallbackArgs& args);
  void OnRewardedClosed(const Sdk::IronSourceCallbackArgs& args);
  void OnInterstitialReady(const Sdk::IronSourceCallbackArgs& args);
  void OnInterstitialLoadFailed(const Sdk::IronSourceCallbackArgs& args);
  void OnInterstitialShowFailed(const Sdk::IronSourceCallbackArgs& args);
  void OnInterstitialOpened(const Sdk::IronSourceCallbackArgs& args);
  void OnInterstitialClosed(const Sdk::IronSourceCallbackArgs& args);

  void LoadInterstitial();
  void ScheduleInterstitialReload();
  void CancelInterstitialReload();
  void EndRewardCheck();
  // True when the reward check is over (a result was raised).
  bool CheckReward(double closedAt, const AdvertisementWatchStats& stats);
  void OnAdWatchFinished(const AdvertisementShowResult& result);

  Ctx _ctx;
  std::shared_ptr<Rx::ReactiveEvent<AdvertisementShowResult>> _finished;
  bool _initialized = false;
  int _interstitialLoadRetryAttempt = 0;
  ::Rx::DisposablePtr _interstitialLoadRetryObserver;
  bool _isRewardEarned = false;
  ::Rx::DisposablePtr _watchFinishSubscription;
  std::function<void(const AdvertisementShowResult&)> _currentCompleteCallback;
  ::Rx::DisposablePtr _rewardCheck;
  Sdk::IronSource::CallbackId _initializationCallback = 0;
  std::vector<Sdk::IronSource::CallbackId> _sdkCallbacks;
  Engine::ListenerId _pauseListener = 0;
};

}  // namespace Vornek::Framework::Advertisements
