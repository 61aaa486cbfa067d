/*
 * Runs a series as nested coroutines: the series loop awaits one ad at a time, each ad awaits its
 * show request, and a successful show awaits its commit to the backend. Every coroutine holds a
 * shared pointer to the service, so the object outlives its suspended steps. The pause and close
 * callbacks reach the polling loop through shared fields, above all _isWaitingForAd and
 * _adsStartDateTime. Those fields and _adIndex exist once per service, so series must run one
 * after another, never side by side.
 */
#include "app/monetisation/ads/QuintarAdvertisementService.h"

#include <cctype>
#include <cmath>

#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/core/ActionAwaiter.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/core/NextFrameAwaiter.h"
#include "framework/http/SecretMasking.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Advertisements {

namespace {

using Framework::Advertisements::AdvertisementShowStatus;
using Framework::Advertisements::AdvertisementType;
using Framework::Async::ActionAwaiter;
using Framework::Async::Task;

constexpr const char* kLog = "QuintarAdvertisementService: ";

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string TypeName(AdvertisementType type) {
  return type == AdvertisementType::INTERSTITIAL ? "interstitial" : "rewarded";
}

}  // namespace

// Start is a separate step because it needs shared_from_this, which works only once a shared_ptr
// owns the object. The constructor is private, which rules out make_shared.
std::shared_ptr<QuintarAdvertisementService> QuintarAdvertisementService::Create(Ctx ctx) {
  if (!ctx.authData) throw Framework::ArgumentNullException("authData");
  if (!ctx.advertisement) throw Framework::ArgumentNullException("advertisement");
  if (!ctx.adsViewed) throw Framework::ArgumentNullException("adsViewed");
  if (!ctx.lifetimeAdsRevenue) throw Framework::ArgumentNullException("lifetimeAdsRevenue");
  if (!ctx.multipleAdsShowScreenData) throw Framework::ArgumentNullException("multipleAdsShowScreenData");
  std::shared_ptr<QuintarAdvertisementService> service(new QuintarAdvertisementService(std::move(ctx)));
  service->Start();
  return service;
}

// The API client is built from _ctx, not from the moved-from parameter, so _ctx must stay declared
// before _apiClient.
QuintarAdvertisementService::QuintarAdvertisementService(Ctx ctx)
    : _ctx(std::move(ctx)), _apiClient(std::make_shared<AdvertisingApiClient>(_ctx.apiHost, _ctx.authData)) {
  AddUnsafe(_apiClient);
}

// The subscriptions are this service's own, so they may bind `this`.
void QuintarAdvertisementService::Start() {
  // The application's pause list gets a weak pointer, so being registered there does not keep the
  // service alive.
  std::weak_ptr<QuintarAdvertisementService> weak = SharedSelf();
  _pauseListener = Engine::Application::OnPause([weak](bool paused) {
    if (auto self = weak.lock(); self && !self->IsDisposed()) self->OnApplicationPause(paused);
  });
  if (_ctx.manuallyCloseMultipleAdsShowScreenCommand)
    AddUnsafe(
        _ctx.manuallyCloseMultipleAdsShowScreenCommand->Subscribe([this](const ::Rx::Unit&) { OnManualClose(); }));
  if (_ctx.rewardedAdvertisementOpenedEvent)
    AddUnsafe(_ctx.rewardedAdvertisementOpenedEvent->Subscribe(
        [this](const WatchStats& stats) { OnAdvertisementOpened(stats, true); }));
  if (_ctx.interstitialAdvertisementOpenedEvent)
    AddUnsafe(_ctx.interstitialAdvertisementOpenedEvent->Subscribe(
        [this](const WatchStats& stats) { OnAdvertisementOpened(stats, false); }));
}

void QuintarAdvertisementService::OnDispose() {
  if (_pauseListener) Engine::Application::RemoveOnPause(_pauseListener);
  // Zero means no listener, so removal is not attempted a second time.
  _pauseListener = 0;
  BaseDisposable::OnDispose();
}

Task<uint32_t> QuintarAdvertisementService::ShowMultipleAdsAsync(MultipleAdsWatchData watchData,
                                                                 std::string placement) {
  return ShowSeriesAsync(SharedSelf(), watchData, std::move(placement));
}

// WATCHED moves the index on, RETRY repeats the same ad, and EXIT ends the series with the ads
// counted so far. For three ads that go WATCHED, RETRY, WATCHED, EXIT the result is 2. The
// progress screen is closed after EXIT as well as after a full series.
Task<uint32_t> QuintarAdvertisementService::ShowSeriesAsync(Self self, MultipleAdsWatchData watchData,
                                                            std::string placement) {
  if (watchData.totalCount == 0) co_return 0;
  self->_adIndex = 0;
  // Set before the screen is shown, so it opens on ad 1 with the close button hidden rather than
  // on the state left by the previous series.
  self->_ctx.multipleAdsShowScreenData->SetValue({1, watchData.totalCount, false});
  if (self->_ctx.showMultipleAdsShowScreenCommand) self->_ctx.showMultipleAdsShowScreenCommand->Execute();
  while (self->_adIndex < watchData.totalCount) {
    auto ad = ShowSingleAdInRowAsync(self, watchData, placement);
    const SingleAdInRowResult result = co_await ad;
    if (result == SingleAdInRowResult::RETRY) continue;
    if (result == SingleAdInRowResult::EXIT) break;
    self->_adIndex += 1;
    // The last ad's number stays on the screen until it closes ("3 of 3", never "4 of 3"); a
    // close button once shown stays for the rest of the series.
    if (self->_adIndex < watchData.totalCount) {
      const bool closeButton = self->_ctx.multipleAdsShowScreenData->Value().closeButtonEnabled;
      self->_ctx.multipleAdsShowScreenData->SetValue({self->_adIndex + 1, watchData.totalCount, closeButton});
    }
  }
  if (self->_ctx.closeMultipleAdsShowScreenCommand) self->_ctx.closeMultipleAdsShowScreenCommand->Execute();
  co_return self->_adIndex;
}

// Makes one request after a delay and, while the answer is NOT_READY, polls frame by frame until
// an ad comes or the player closes the screen. RETRY makes the caller run all of this again for
// the same index, with a new delay and a new waiting clock.
Task<QuintarAdvertisementService::SingleAdInRowResult> QuintarAdvertisementService::ShowSingleAdInRowAsync(
    Self self, MultipleAdsWatchData watchData, std::string placement) {
  const auto& settings = self->_ctx.advertisementSettings;
  // The clock starts before the delay, so the delay counts towards the mandatory waiting time.
  self->_adsStartDateTime = Engine::Time::UtcNow();
  auto delay = WaitSecondsAsync(self, settings.AdRequestDelay());
  co_await delay;

  auto first = ShowAdInternalAsync(self, watchData.type, placement, self->_adIndex + 1);
  AdAttempt attempt = co_await first;
  if (attempt.result.showStatus == AdvertisementShowStatus::NOT_READY) {
    // From here on OnManualClose and OnApplicationPause take effect; both ignore calls while this
    // flag is false.
    self->_isWaitingForAd = true;
    double timer = 0;
    for (;;) {
      Framework::Async::NextFrameAwaiter nextFrame;
      co_await nextFrame;
      if (self->IsDisposed()) co_return SingleAdInRowResult::EXIT;
      // The flag is cleared by OnManualClose between two frames; the loop notices it here on the
      // next one.
      if (!self->_isWaitingForAd) {
        // Closed by the player.
        if (!watchData.retryAllowed) co_return SingleAdInRowResult::EXIT;
        auto warning = ShowPopupAsync(self, self->_ctx.showWarningAdsScreenWithRetryEvent);
        const AdsPopupScreenResult answer = co_await warning;
        co_return answer == AdsPopupScreenResult::TRY_AGAIN ? SingleAdInRowResult::RETRY : SingleAdInRowResult::EXIT;
      }
      // Unscaled time keeps the requests coming even when the game's time scale is zero. The count
      // starts after the first answer, so the second request follows a full interval later.
      timer += Engine::Time::UnscaledDeltaTime();
      if (timer >= settings.AdRequestTimerInterval()) {
        timer = 0;
        auto again = ShowAdInternalAsync(self, watchData.type, placement, self->_adIndex + 1);
        attempt = co_await again;
        // A close pressed while the request was on its way takes effect with its answer.
        if (attempt.result.showStatus != AdvertisementShowStatus::NOT_READY || !self->_isWaitingForAd) {
          // After a close with the answer still NOT_READY, that status goes on to OnAdFailedAsync,
          // which picks a no-ads screen and not the warning used above. If the answer is SUCCESS,
          // the ad counts despite the close.
          self->_isWaitingForAd = false;
          break;
        }
      } else if (std::nearbyint(self->WaitingSeconds()) >= settings.AdMandatoryWaitingTime()) {
        // Elapsed time is rounded to whole seconds, so with a mandatory time of 10 the button
        // appears from about 9.5 seconds. A frame that sends a request skips this check.
        self->SetCloseButtonEnabled();
      }
    }
  }
  // A watched ad whose commit was refused ends the series without a retry pop-up, and _adIndex
  // does not count it.
  if (attempt.result.showStatus == AdvertisementShowStatus::SUCCESS)
    co_return attempt.committed ? SingleAdInRowResult::WATCHED : SingleAdInRowResult::EXIT;
  auto failed = OnAdFailedAsync(self, watchData, attempt.result.showStatus);
  const SingleAdInRowResult result = co_await failed;
  co_return result;
}

// Chooses the screen by two facts. Without retryAllowed every failure shows the plain no-ads
// screen and exits. With it, SKIP raises the warning and any other status the no-ads pop-up, and
// the player's answer becomes RETRY or EXIT.
Task<QuintarAdvertisementService::SingleAdInRowResult> QuintarAdvertisementService::OnAdFailedAsync(
    Self self, MultipleAdsWatchData watchData, AdvertisementShowStatus status) {
  if (self->_ctx.analytics)
    self->_ctx.analytics->AdShowFailed(self->PassId(), self->_currentAdvertisementType, self->_currentPlacement,
                                       LowerCase(Framework::Advertisements::ToString(status)));
  std::shared_ptr<PopupEvent> popup;
  if (status == AdvertisementShowStatus::SKIP && watchData.retryAllowed) {
    popup = self->_ctx.showWarningAdsScreenWithRetryEvent;
  } else if (status == AdvertisementShowStatus::SKIP || !watchData.retryAllowed) {
    // The plain no-ads screen only closes.
    if (self->_ctx.showNoAdsScreenCommand) self->_ctx.showNoAdsScreenCommand->Execute();
    co_return SingleAdInRowResult::EXIT;
  } else {
    popup = self->_ctx.showNoAdsScreenWithRetryEvent;
  }
  auto shown = ShowPopupAsync(self, popup);
  const AdsPopupScreenResult answer = co_await shown;
  co_return answer == AdsPopupScreenResult::TRY_AGAIN ? SingleAdInRowResult::RETRY : SingleAdInRowResult::EXIT;
}

Task<QuintarAdvertisementService::AdAttempt> QuintarAdvertisementService::ShowAdInternalAsync(Self self,
                                                                                              AdvertisementType type,
                                                                                              std::string placement,
                                                                                              uint32_t showNumber) {
  // Both fields must be filled before the request, because OnAdvertisementOpened and
  // CommitAdWatchAsync report them while the ad is in progress.
  self->_currentPlacement = placement;
  self->_currentAdvertisementType = TypeName(type);
  AdAttempt attempt;
  auto show = self->KeepOperation(self->_ctx.advertisement->ShowAdvertisementAsync(type));
  attempt.result = co_await show;
  if (attempt.result.showStatus == AdvertisementShowStatus::SUCCESS) {
    auto commit = CommitAdWatchAsync(self, showNumber, attempt.result.stats);
    attempt.committed = co_await commit;
  }
  self->_currentPlacement.clear();
  self->_currentAdvertisementType.clear();
  co_return attempt;
}

// Repeats the post until the backend accepts or refuses it. The counters change only after the
// loop, so two lost connections followed by a success still add one view and the revenue once.
Task<bool> QuintarAdvertisementService::CommitAdWatchAsync(Self self, uint32_t number, WatchStats stats) {
  const double revenue = stats.revenue;
  for (;;) {
    // The exception is carried out of the handler because co_await is not allowed inside a catch
    // block, and the retry has to wait for the screen to close.
    std::exception_ptr failure;
    try {
      auto post = self->KeepOperation(self->_apiClient->CommitAdWatch(revenue));
      co_await post;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) break;
    // The request carries the player's token, so the error text is masked before it can reach the
    // log.
    const std::string why = Framework::Networking::SecretMasking::MaskText(::Debug::ExceptionText(failure));
    // Waiting for a retry needs a screen whose closing resumes the loop. Without that event even a
    // transient failure ends the series.
    if (!Framework::Networking::BaseApiClient::IsTransientFailure(failure) ||
        !self->_ctx.showNoInternetConnectionScreenEvent) {
      ::Debug::LogError(std::string(kLog) + "the backend refused the watched ad " + std::to_string(number) +
                        ", the series ends: " + why);
      co_return false;
    }
    // Shared between this coroutine and the screen's callback, so the callback can still call it
    // if the coroutine has gone.
    auto closed = std::make_shared<ActionAwaiter<>>();
    self->_ctx.showNoInternetConnectionScreenEvent->Notify([closed] { closed->Continue(); });
    co_await closed;
  }
  self->_ctx.adsViewed->SetValue(self->_ctx.adsViewed->Value() + 1);
  // Computed once, so that the stored total and the one sent to analytics agree: 1.25 earned
  // before plus 0.02 gives 1.27 in both.
  const double lifetime = self->_ctx.lifetimeAdsRevenue->Value() + revenue;
  self->_ctx.lifetimeAdsRevenue->SetValue(lifetime);
  if (self->_ctx.analytics)
    self->_ctx.analytics->AdWatchFinish(self->PassId(), self->_currentAdvertisementType, self->_currentPlacement,
                                        number, stats, lifetime);
  co_return true;
}

// `self` scopes the wait: a pop-up still open when the service goes ends nothing.
Task<AdsPopupScreenResult> QuintarAdvertisementService::ShowPopupAsync([[maybe_unused]] Self self,
                                                                       std::shared_ptr<PopupEvent> popup) {
  // Without a pop-up nobody could answer and the wait would never end, so a missing event counts
  // as EXIT.
  if (!popup) co_return AdsPopupScreenResult::EXIT;
  auto answer = std::make_shared<ActionAwaiter<AdsPopupScreenResult>>();
  popup->Notify([answer](AdsPopupScreenResult result) { answer->Continue(result); });
  const AdsPopupScreenResult result = co_await answer;
  co_return result;
}

// `self` scopes the wait: the service's disposal ends it.
Task<void> QuintarAdvertisementService::WaitSecondsAsync([[maybe_unused]] Self self, double seconds) {
  auto elapsed = std::make_shared<ActionAwaiter<>>();
  // Real time, so the delay does not depend on the game's clock.
  auto timer = ::Rx::Observable::Timer(Engine::TimeKind::Real, seconds)->Subscribe([elapsed](const ::Rx::Unit&) {
    elapsed->Continue();
  });
  // Not registered with the service: a wait it abandons only leaves the timer to fire into nothing.
  co_await elapsed;
  timer->Dispose();
}

// Called when an ad opens, before its commit, so the lifetime revenue sent here does not yet
// include this ad, while AdWatchFinish gets the total with it. Interstitials report a waiting time
// of 0.
void QuintarAdvertisementService::OnAdvertisementOpened(const WatchStats& stats, bool rewarded) {
  if (!_ctx.analytics) return;
  _ctx.analytics->AdWaitingTime(PassId(), _currentAdvertisementType, _currentPlacement, "ad_loaded",
                                rewarded ? WaitingSeconds() : 0);
  _ctx.analytics->AdWatchStart(PassId(), _currentAdvertisementType, _currentPlacement, _adIndex + 1, stats,
                               _ctx.lifetimeAdsRevenue->Value());
}

// On return the start time moves forward by the length of the pause. A wait begun at second 100,
// paused at 130 and resumed at 190 then starts at 160, so at 200 it counts 40 seconds and not 100.
void QuintarAdvertisementService::OnApplicationPause(bool paused) {
  if (!_isWaitingForAd) return;
  const auto now = Engine::Time::UtcNow();
  if (paused) {
    _applicationPauseStartDateTime = now;
    if (_ctx.analytics)
      _ctx.analytics->AdWaitingTime(PassId(), _currentAdvertisementType, _currentPlacement, "lost_focus",
                                    WaitingSeconds());
  } else {
    // Paused time does not count as waiting.
    _adsStartDateTime += now - _applicationPauseStartDateTime;
  }
}

// Only lowers the flag and reports; the polling loop does the actual leaving. Presses outside a
// wait are ignored, so they cannot interrupt an ad obtained at the first request.
void QuintarAdvertisementService::OnManualClose() {
  if (!_isWaitingForAd) return;
  _isWaitingForAd = false;
  if (_ctx.analytics)
    _ctx.analytics->AdWaitingTime(PassId(), _currentAdvertisementType, _currentPlacement, "close_btn",
                                  WaitingSeconds());
}

// Changes a copy and sets it whole, which keeps the ad number and total and lets subscribers see
// the change.
void QuintarAdvertisementService::SetCloseButtonEnabled() {
  auto data = _ctx.multipleAdsShowScreenData->Value();
  data.closeButtonEnabled = true;
  _ctx.multipleAdsShowScreenData->SetValue(data);
}

// Measured from a start that OnApplicationPause may have moved, so the result is time spent
// waiting in the foreground.
double QuintarAdvertisementService::WaitingSeconds() const {
  return std::chrono::duration<double>(Engine::Time::UtcNow() - _adsStartDateTime).count();
}

// Read anew for each report, so a pass that changes during a series shows up in the later ones.
std::string QuintarAdvertisementService::PassId() const {
  return _ctx.tournamentPassId ? _ctx.tournamentPassId->Value() : std::string();
}

}  // namespace Vornek::Quintar::Advertisements
