/*
 * Runs full-screen ads through the IronSource SDK, one show at a time. SDK callbacks registered in
 * Start are passed to the main thread, where the handlers for a failed or closed ad put a result
 * on _finished. TryShow subscribes to it to answer its caller, and that subscription also marks a
 * show as in progress. Interstitials are loaded after initialization, after a show ends and, with
 * growing delays, after a failed load; a closed rewarded ad may wait a while for its reward.
 */
#include "framework/ads/IronSourceAdvertisingNetworkPm.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/core/Debug.h"
#include "framework/core/EngineAsyncOperationExtensions.h"
#include "framework/startup/Root.h"
#include "rx/Timers.h"

namespace Vornek::Framework::Advertisements {
namespace {

using Sdk::IronSource;
using Sdk::IronSourceEvent;

AdvertisementWatchStats ToStats(const Sdk::IronSourceAdInfo& info, const Sdk::IronSourceError* error = nullptr) {
  // The fields are filled by position, so this order must match the members of
  // AdvertisementWatchStats; two swapped strings would still compile. A missing revenue becomes 0,
  // and without an error the code is 0 and the description empty.
  return {info.auctionId,
          info.adUnit,
          info.country,
          info.ab,
          info.segmentName,
          info.adNetwork,
          info.instanceName,
          info.instanceId,
          info.revenue.value_or(0),
          info.precision,
          info.lifetimeRevenue.value_or(0),
          error ? error->code : 0,
          error ? error->description : std::string()};
}

}  // namespace

std::shared_ptr<IronSourceAdvertisingNetworkPm> IronSourceAdvertisingNetworkPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<IronSourceAdvertisingNetworkPm>(new IronSourceAdvertisingNetworkPm(std::move(ctx)));
  // Start runs once the shared_ptr exists, because Register takes a weak reference to the object.
  pm->Start();
  return pm;
}

std::string IronSourceAdvertisingNetworkPm::AppKeyFor(const std::string& enginePlatform,
                                                      const IronSourceSettings& settings) {
  const std::string platform = Root::MetadataPlatform(enginePlatform);
  if (platform == "ios") return settings.iosAppKey;
  if (platform == "android") return settings.androidAppKey;
  return "undefined";
}

void IronSourceAdvertisingNetworkPm::Start() {
  // Created first, as the handlers use it without a null check.
  _finished = AddUnsafe(std::make_shared<Rx::ReactiveEvent<AdvertisementShowResult>>());
  if (_ctx.userId)
    AddUnsafe(_ctx.userId->Subscribe([](const std::string& id) { IronSource::Current().SetDynamicUserId(id); }));
  _pauseListener = Engine::Application::OnPause([](bool paused) { IronSource::Current().OnApplicationPause(paused); });

  // Rewarded ad ready and available need nothing; registered as the SDK expects them.
  _sdkCallbacks = {
      Register(IronSourceEvent::RewardedAdReady, nullptr),
      Register(IronSourceEvent::RewardedAdAvailable, nullptr),
      Register(IronSourceEvent::RewardedAdLoadFailed, &IronSourceAdvertisingNetworkPm::OnRewardedLoadFailed),
      Register(IronSourceEvent::RewardedAdShowFailed, &IronSourceAdvertisingNetworkPm::OnRewardedShowFailed),
      Register(IronSourceEvent::RewardedAdOpened, &IronSourceAdvertisingNetworkPm::OnRewardedOpened),
      Register(IronSourceEvent::RewardedAdRewarded, &IronSourceAdvertisingNetworkPm::OnRewardedRewarded),
      Register(IronSourceEvent::RewardedAdClosed, &IronSourceAdvertisingNetworkPm::OnRewardedClosed),
      Register(IronSourceEvent::InterstitialAdReady, &IronSourceAdvertisingNetworkPm::OnInterstitialReady),
      Register(IronSourceEvent::InterstitialAdLoadFailed, &IronSourceAdvertisingNetworkPm::OnInterstitialLoadFailed),
      Register(IronSourceEvent::InterstitialAdShowFailed, &IronSourceAdvertisingNetworkPm::OnInterstitialShowFailed),
      Register(IronSourceEvent::InterstitialAdOpened, &IronSourceAdvertisingNetworkPm::OnInterstitialOpened),
      Register(IronSourceEvent::InterstitialAdClosed, &IronSourceAdvertisingNetworkPm::OnInterstitialClosed),
  };
  _initializationCallback =
      Register(IronSourceEvent::InitializationCompleted, &IronSourceAdvertisingNetworkPm::OnInitializationCompleted);

  // Comes last, so a completion reported during the call finds its callback already registered.
  IronSource::Current().Init(AppKeyFor(Engine::Application::Platform(), _ctx.settings), _ctx.settings.adUnits);
}

Sdk::IronSource::CallbackId IronSourceAdvertisingNetworkPm::Register(IronSourceEvent event, Handler handler) {
  std::weak_ptr<IronSourceAdvertisingNetworkPm> weak = WeakSelf(this);
  // Runs on whatever thread the SDK calls back on: it only hands the arguments and a weak
  // reference to the main thread, where the object is looked up and used.
  return IronSource::Current().AddCallback(event, [weak, handler](const Sdk::IronSourceCallbackArgs& args) {
    // An event registered with a null handler ends here, without a trip to the main thread.
    if (!handler) return;
    Async::EngineAsyncOperationExtensions::TryInvokeOnMainThreadOrSchedule([weak, handler, args] {
      auto self = weak.lock();
      // A call queued before disposal can arrive after it, and is dropped here.
      if (!self || self->IsDisposed()) return;
      (self.get()->*handler)(args);
    });
  });
}

void IronSourceAdvertisingNetworkPm::OnDispose() {
  auto& sdk = IronSource::Current();
  sdk.RemoveCallback(_initializationCallback);
  for (auto id : _sdkCallbacks) sdk.RemoveCallback(id);
  _sdkCallbacks.clear();
  Engine::Application::RemoveOnPause(_pauseListener);
  CancelInterstitialReload();
  EndRewardCheck();
  if (auto watch = std::exchange(_watchFinishSubscription, nullptr)) watch->Dispose();
  // The caller of a show still on screen is never answered.
  _currentCompleteCallback = nullptr;
}

void IronSourceAdvertisingNetworkPm::TryShow(AdvertisementType type,
                                             std::function<void(const AdvertisementShowResult&)> onComplete) {
  auto answer = [&](AdvertisementShowStatus status) {
    if (onComplete) onComplete({status, {}});
  };
  // The order decides the answer: a running show comes first, and test mode answers SUCCESS before
  // the SDK is asked, so it works without initialization. These early answers carry empty stats.
  if (_watchFinishSubscription) return answer(AdvertisementShowStatus::WATCH_IN_PROGRESS);
  if (_ctx.testAd && _ctx.testAd->Value()) return answer(AdvertisementShowStatus::SUCCESS);
  if (!_initialized) return answer(AdvertisementShowStatus::FAIL);

  auto& sdk = IronSource::Current();
  bool ready = false;
  void (IronSource::*show)() = nullptr;
  if (type == AdvertisementType::INTERSTITIAL) {
    ready = sdk.IsInterstitialReady();
    show = &IronSource::ShowInterstitial;
  } else if (type == AdvertisementType::REWARDED) {
    ready = sdk.IsRewardedVideoAvailable();
    show = &IronSource::ShowRewardedVideo;
    // Clears the reward of an earlier ad, which could otherwise make this one count as SUCCESS on
    // closing.
    _isRewardEarned = false;
  }
  if (!ready) return answer(AdvertisementShowStatus::NOT_READY);

  // The callback and the subscription are in place before the show call, so an answer that comes
  // during it is not lost.
  _currentCompleteCallback = std::move(onComplete);
  // Owned by this object and ended in OnDispose, so `this` outlives it.
  _watchFinishSubscription =
      _finished->Subscribe([this](const AdvertisementShowResult& result) { OnAdWatchFinished(result); });
  (sdk.*show)();
}

void IronSourceAdvertisingNetworkPm::OnAdWatchFinished(const AdvertisementShowResult& result) {
  // Cleared before the callback runs, or a TryShow made from inside it would be answered
  // WATCH_IN_PROGRESS.
  if (auto watch = std::exchange(_watchFinishSubscription, nullptr)) watch->Dispose();
  // Taken out first: the caller may start the next show from inside its callback.
  auto callback = std::exchange(_currentCompleteCallback, nullptr);
  if (callback) callback(result);
}

void IronSourceAdvertisingNetworkPm::OnInitializationCompleted(const Sdk::IronSourceCallbackArgs&) {
  // Test mode aside, TryShow answers FAIL until this is set. The load that follows is the first
  // interstitial request; later ones come from the close, show-failure and retry paths.
  _initialized = true;
  LoadInterstitial();
}

void IronSourceAdvertisingNetworkPm::OnRewardedLoadFailed(const Sdk::IronSourceCallbackArgs& args) {
  Debug::LogError("IronSource rewarded ad failed to load. Error: " + args.error.ToString());
}

void IronSourceAdvertisingNetworkPm::OnRewardedShowFailed(const Sdk::IronSourceCallbackArgs& args) {
  Debug::LogError("IronSource rewarded ad failed to display. Error: " + args.error.ToString() + "\n" +
                  args.adInfo.ToString());
  _finished->Notify({AdvertisementShowStatus::FAIL, ToStats(args.adInfo, &args.error)});
}

void IronSourceAdvertisingNetworkPm::OnRewardedOpened(const Sdk::IronSourceCallbackArgs& args) {
  if (_ctx.rewardedAdvertisementOpenedEvent) _ctx.rewardedAdvertisementOpenedEvent->Notify(ToStats(args.adInfo));
}

void IronSourceAdvertisingNetworkPm::OnRewardedRewarded(const Sdk::IronSourceCallbackArgs&) {
  // Only notes the reward; the caller is answered when the ad closes, or from the per-frame check
  // when the reward comes after that.
  _isRewardEarned = true;
}

// The reward event may come before or after the close. If it is already in, the first CheckReward
// answers at once; otherwise the check is repeated each frame until the reward comes or
// REWARD_WAIT_SECONDS have passed.
void IronSourceAdvertisingNetworkPm::OnRewardedClosed(const Sdk::IronSourceCallbackArgs& args) {
  EndRewardCheck();
  // Real time: at time scale 0 (a paused game) a scaled clock would never end the wait.
  const double closedAt = Engine::Time::RealtimeSinceStartup();
  const AdvertisementWatchStats stats = ToStats(args.adInfo);
  if (CheckReward(closedAt, stats)) return;
  std::weak_ptr<IronSourceAdvertisingNetworkPm> weak = WeakSelf(this);
  // `closedAt` and `stats` are captured by value, as this call's locals are gone when later frames
  // run.
  _rewardCheck = ::Rx::Observable::EveryUpdate()->Subscribe([weak, closedAt, stats](const ::Rx::Unit&) {
    // A disposed adapter stops silently: its caller is never answered.
    if (auto self = weak.lock(); self && !self->IsDisposed()) self->CheckReward(closedAt, stats);
  });
}

// Returns false while the answer is still open, and true once it has notified _finished. A reward
// seen within the wait gives SUCCESS, and the end of the wait gives SKIP.
bool IronSourceAdvertisingNetworkPm::CheckReward(double closedAt, const AdvertisementWatchStats& stats) {
  AdvertisementShowStatus status;
  if (Engine::Time::RealtimeSinceStartup() - closedAt < REWARD_WAIT_SECONDS) {
    if (!_isRewardEarned) return false;
    status = AdvertisementShowStatus::SUCCESS;
  } else {
    status = AdvertisementShowStatus::SKIP;
  }
  EndRewardCheck();
  _finished->Notify({status, stats});
  return true;
}

void IronSourceAdvertisingNetworkPm::EndRewardCheck() {
  if (auto check = std::exchange(_rewardCheck, nullptr)) check->Dispose();
}

void IronSourceAdvertisingNetworkPm::OnInterstitialReady(const Sdk::IronSourceCallbackArgs&) {
  CancelInterstitialReload();
  // The next failure starts again from the shortest delay.
  _interstitialLoadRetryAttempt = 0;
}

void IronSourceAdvertisingNetworkPm::OnInterstitialLoadFailed(const Sdk::IronSourceCallbackArgs& args) {
  Debug::LogError("IronSource interstitial ad failed to load. Error: " + args.error.ToString());
  ScheduleInterstitialReload();
}

void IronSourceAdvertisingNetworkPm::OnInterstitialShowFailed(const Sdk::IronSourceCallbackArgs& args) {
  Debug::LogError("IronSource interstitial ad failed to display. Error: " + args.error.ToString() + "\n" +
                  args.adInfo.ToString());
  _finished->Notify({AdvertisementShowStatus::FAIL, ToStats(args.adInfo, &args.error)});
  LoadInterstitial();
}

void IronSourceAdvertisingNetworkPm::OnInterstitialOpened(const Sdk::IronSourceCallbackArgs& args) {
  if (_ctx.interstitialAdvertisementOpenedEvent)
    _ctx.interstitialAdvertisementOpenedEvent->Notify(ToStats(args.adInfo));
}

void IronSourceAdvertisingNetworkPm::OnInterstitialClosed(const Sdk::IronSourceCallbackArgs& args) {
  // An interstitial has no reward to wait for, so closing it is already SUCCESS.
  _finished->Notify({AdvertisementShowStatus::SUCCESS, ToStats(args.adInfo)});
  // Requests the next interstitial now, because TryShow does not wait for a load and answers
  // NOT_READY without one.
  LoadInterstitial();
}

void IronSourceAdvertisingNetworkPm::LoadInterstitial() { IronSource::Current().LoadInterstitial(); }

void IronSourceAdvertisingNetworkPm::ScheduleInterstitialReload() {
  ++_interstitialLoadRetryAttempt;
  // Keeps at most one timer, so two failures close together lead to one reload.
  CancelInterstitialReload();
  // The delay doubles with each failure in a row: attempts 1, 2 and 3 give 2, 4 and 8, as far as
  // MAX_RETRY_EXPONENT allows.
  const double delay = std::ldexp(1.0, std::min(MAX_RETRY_EXPONENT, _interstitialLoadRetryAttempt));
  std::weak_ptr<IronSourceAdvertisingNetworkPm> weak = WeakSelf(this);
  // Real time, as the reward check: the back-off must run while the game is paused.
  _interstitialLoadRetryObserver =
      ::Rx::Observable::Timer(Engine::TimeKind::Real, delay)->Subscribe([weak](const ::Rx::Unit&) {
        auto self = weak.lock();
        if (!self || self->IsDisposed()) return;
        // Cleared before loading: a failure reported during the load may store a new timer, which
        // clearing afterwards would lose.
        self->_interstitialLoadRetryObserver = nullptr;
        self->LoadInterstitial();
      });
}

void IronSourceAdvertisingNetworkPm::CancelInterstitialReload() {
  if (auto reload = std::exchange(_interstitialLoadRetryObserver, nullptr)) reload->Dispose();
}

}  // namespace Vornek::Framework::Advertisements
