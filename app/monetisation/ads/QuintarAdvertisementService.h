// The app's flow of watching several rewarded ads in a row: a tournament entry or a score
// submission paid with ads asks for a series for a placement and gets back how many ads
// were watched. It shows the progress screen, waits for an ad to be ready (asking again every
// `adRequestInterval` seconds, with a close button after `adCloseButtonWaitingTime`), raises
// the warning and no-ads pop-ups, and commits every watched ad with "ads/watch" before the
// next one starts. A commit that fails on the way (no connection, a 5xx answer) shows the
// no-internet screen and is sent again when it closes; a refusal from the backend ends the
// series there, without counting that ad. Disposal abandons a running series.
//
//   auto ads = QuintarAdvertisementService::Create({.advertisementSettings = settings, ...});
//   uint32_t watched = co_await series;   // series = ads->ShowMultipleAdsAsync({REWARDED, 3, true},
//   "tournament_after_game")
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/monetisation/ads/AdvertisingApiClient.h"
#include "app/monetisation/ads/IMultipleAdsService.h"
#include "app/monetisation/ads/MultipleAdsWatchData.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/settings/AdvertisementSettings.h"
#include "engine/CallbackList.h"
#include "framework/ads/AdvertisementService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/Task.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Advertisements {

class QuintarAdvertisementService : public Framework::BaseDisposable, public IMultipleAdsService {
 public:
  using WatchStats = Framework::Advertisements::AdvertisementWatchStats;
  using PopupCallback = std::function<void(AdsPopupScreenResult)>;
  using PopupEvent = Framework::Rx::ReactiveEvent<PopupCallback>;
  using NoInternetEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;
  using Command = ::Rx::ReactiveCommand<::Rx::Unit>;

  enum class SingleAdInRowResult { WATCHED = 0, EXIT = 1, RETRY = 2 };

  struct Ctx {
    AdvertisementSettings advertisementSettings;
    std::string apiHost;  // the profile API's base address
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> tournamentPassId;  // for analytics
    std::shared_ptr<Framework::Advertisements::AdvertisementService> advertisement;
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> adsViewed;
    std::shared_ptr<::Rx::ReactiveProperty<double>> lifetimeAdsRevenue;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<WatchStats>> rewardedAdvertisementOpenedEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<WatchStats>> interstitialAdvertisementOpenedEvent;
    std::shared_ptr<::Rx::ReactiveProperty<MultipleAdsShowScreenData>> multipleAdsShowScreenData;
    std::shared_ptr<Command> showMultipleAdsShowScreenCommand;
    std::shared_ptr<Command> closeMultipleAdsShowScreenCommand;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> manuallyCloseMultipleAdsShowScreenCommand;
    std::shared_ptr<Command> showNoAdsScreenCommand;
    std::shared_ptr<PopupEvent> showNoAdsScreenWithRetryEvent;
    std::shared_ptr<PopupEvent> showWarningAdsScreenWithRetryEvent;
    std::shared_ptr<NoInternetEvent> showNoInternetConnectionScreenEvent;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  // Required: authData, advertisement, adsViewed, lifetimeAdsRevenue and
  // multipleAdsShowScreenData (ArgumentNullException otherwise).
  static std::shared_ptr<QuintarAdvertisementService> Create(Ctx ctx);

  // The number of ads watched and committed, 0 to totalCount; 0 at once, without any screen,
  // for a series of none.
  Framework::Async::Task<uint32_t> ShowMultipleAdsAsync(MultipleAdsWatchData watchData,
                                                        std::string placement) override;

 protected:
  void OnDispose() override;

 private:
  using Clock = std::chrono::system_clock;
  using ShowResult = Framework::Advertisements::AdvertisementShowResult;
  using Self = std::shared_ptr<QuintarAdvertisementService>;

  // One show request and, when it was watched, its commit: `committed` is false when the
  // backend refused the commit.
  struct AdAttempt {
    ShowResult result;
    bool committed = false;
  };

  explicit QuintarAdvertisementService(Ctx ctx);
  void Start();
  Self SharedSelf() { return std::static_pointer_cast<QuintarAdvertisementService>(shared_from_this()); }

  static Framework::Async::Task<uint32_t> ShowSeriesAsync(Self self, MultipleAdsWatchData watchData,
                                                          std::string placement);
  static Framework::Async::Task<SingleAdInRowResult> ShowSingleAdInRowAsync(Self self, MultipleAdsWatchData watchData,
                                                                            std::string placement);
  static Framework::Async::Task<SingleAdInRowResult> OnAdFailedAsync(
      Self self, MultipleAdsWatchData watchData, Framework::Advertisements::AdvertisementShowStatus status);
  static Framework::Async::Task<AdAttempt> ShowAdInternalAsync(Self self,
                                                               Framework::Advertisements::AdvertisementType type,
                                                               std::string placement, uint32_t showNumber);
  static Framework::Async::Task<bool> CommitAdWatchAsync(Self self, uint32_t number, WatchStats stats);
  static Framework::Async::Task<AdsPopupScreenResult> ShowPopupAsync(Self self, std::shared_ptr<PopupEvent> popup);
  static Framework::Async::Task<void> WaitSecondsAsync(Self self, double seconds);

  void OnAdvertisementOpened(const WatchStats& stats, bool rewarded);
  void OnApplicationPause(bool paused);
  void OnManualClose();
  void SetCloseButtonEnabled();
  double WaitingSeconds() const;
  std::string PassId() const;

  Ctx _ctx;
  std::shared_ptr<AdvertisingApiClient> _apiClient;
  std::string _currentPlacement;
  std::string _currentAdvertisementType;
  Clock::time_point _adsStartDateTime{};
  bool _isWaitingForAd = false;
  uint32_t _adIndex = 0;
  Clock::time_point _applicationPauseStartDateTime{};
  Engine::ListenerId _pauseListener = 0;
};

}  // namespace Vornek::Quintar::Advertisements
