// Series of rewarded ads against the ad-network stand-in and the backend stand-in, on the
// virtual clock: every watched ad is committed before the next one, failures end the series
// with what was watched, a commit that fails on the way is sent again after the no-internet
// screen (and counted once), a refusal is not retried.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/monetisation/ads/QuintarAdvertisementService.h"
#include "engine/Application.h"
#include "profile/api/ProfileTestEnv.h"
#include "sdk/core/Installed.h"
#include "sdk/ironsource/IronSource.h"
#include "support/AppAnalyticsScope.h"
#include "support/BackendFixture.h"

namespace AdsFlowTests {
namespace {

using namespace Vornek::Quintar::Advertisements;
using Vornek::Framework::Advertisements::AdvertisementService;
using Vornek::Framework::Advertisements::AdvertisementType;
using Vornek::Framework::Advertisements::AdvertisementWatchStats;
using Vornek::Framework::Async::Task;
namespace FRx = Vornek::Framework::Rx;
using Result = AdsPopupScreenResult;

// The revenue travels with each watched ad: it is added to the lifetime total and decides whether
// the backend accepts the commit.
Sdk::IronSourceAdInfo AdInfo(double revenue) {
  Sdk::IronSourceAdInfo info;
  info.adNetwork = "stand-in";
  info.revenue = revenue;
  return info;
}

// Runs the advertisement service over a scripted ad SDK and a backend with a real account. The
// constructor connects a recorder to each screen and pop-up the service can ask for, so a test
// scripts the SDK's answers, runs a series and compares what was shown, stored and reported.
class AdsFlowTest : public ::testing::Test {
 protected:
  AdsFlowTest() {
    player = backend.NewAccount();
    authData = ProfileTests::SignedIn(player.id, player.token);
    // 0.25 has an exact binary form, so summed revenues can be compared without a tolerance.
    sdk->SetAdInfo(AdInfo(0.25));
    network = AdvertisementService::Create({AdvertisementService::IRON_SOURCE,
                                            userId,
                                            testAd,
                                            rewardedOpened,
                                            interstitialOpened,
                                            soundsDisabled,
                                            {"7b2e04ac1", "8f3e51b7e", {"rewardedvideo", "interstitial"}}});
    // The network gets a few frames to start up before the service that uses it is created.
    Frames(3);
    // Subscribing to a property delivers its current value at once, so screens begins with the
    // empty {0, 0, false}.
    screenData->Subscribe([this](const MultipleAdsShowScreenData& d) { screens.push_back(d); });
    showScreen->Subscribe([this](const ::Rx::Unit&) { ++screenShown; });
    closeScreen->Subscribe([this](const ::Rx::Unit&) { ++screenClosed; });
    noAds->Subscribe([this](const ::Rx::Unit&) { ++noAdsShown; });
    // Builds a handler that plays the player. Each pop-up takes the next scripted answer, and an
    // empty list means EXIT, so an unexpected pop-up ends the series rather than leaving it
    // waiting. The answer is removed before the callback runs, because the callback may bring up
    // the next pop-up and must not find the same answer again.
    auto answerWith = [this](std::vector<Result>& answers, int& count) {
      return [this, &answers, &count](const QuintarAdvertisementService::PopupCallback& callback) {
        ++count;
        Result answer = answers.empty() ? Result::EXIT : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        callback(answer);
      };
    };
    noAdsRetry->Subscribe(answerWith(noAdsAnswers, noAdsRetryShown));
    warning->Subscribe(answerWith(warningAnswers, warningShown));
    // The callback is kept, not called: the series stays blocked until the test closes the screen.
    noInternet->Subscribe([this](const std::function<void()>& closed) { noInternetScreens.push_back(closed); });
    service = QuintarAdvertisementService::Create({
        .advertisementSettings = {.adRequestDelay = 0.5f, .adRequestInterval = 1, .adCloseButtonWaitingTime = 4},
        .apiHost = backend.BaseUrl(),
        .authData = authData,
        .tournamentPassId = passId,
        .advertisement = network,
        .adsViewed = adsViewed,
        .lifetimeAdsRevenue = lifetimeRevenue,
        .rewardedAdvertisementOpenedEvent = rewardedOpened,
        .interstitialAdvertisementOpenedEvent = interstitialOpened,
        .multipleAdsShowScreenData = screenData,
        .showMultipleAdsShowScreenCommand = showScreen,
        .closeMultipleAdsShowScreenCommand = closeScreen,
        .manuallyCloseMultipleAdsShowScreenCommand = manualClose,
        .showNoAdsScreenCommand = noAds,
        .showNoAdsScreenWithRetryEvent = noAdsRetry,
        .showWarningAdsScreenWithRetryEvent = warning,
        .showNoInternetConnectionScreenEvent = noInternet,
        .analytics = analytics.facade,
    });
  }
  // The service uses the network, so it is disposed first. The last frame, of zero seconds, runs
  // while the environment still exists.
  ~AdsFlowTest() override {
    service->Dispose();
    network->Dispose();
    env.runtime.StepFrame(0);
  }

  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) {
      // Waiting for the loopback I/O before moving the clock keeps the results independent of how
      // fast the machine really is.
      env.Settle();
      env.runtime.StepFrame(dt);
    }
  }
  // Frames of 0.1 virtual seconds (loopback I/O settled before each) until the series ends.
  uint32_t Finish(Task<uint32_t> series, double maxSeconds = 120) {
    // Gives up after 120 virtual seconds. A series that never ends returns 9999, which no expected
    // count matches, so the caller's check fails as well.
    for (double t = 0; !series.IsCompleted() && t < maxSeconds; t += 0.1) Frames(1);
    EXPECT_TRUE(series.IsCompleted());
    return series.IsCompleted() ? series.GetResult() : 9999;
  }
  // Only starts the series; the frames that carry it forward come from Finish or Frames.
  Task<uint32_t> Series(uint32_t count, bool retryAllowed) {
    return service->ShowMultipleAdsAsync({AdvertisementType::REWARDED, count, retryAllowed}, "tournament_after_game");
  }
  // Reads the count from the backend's database under its lock, independently of what the client
  // believes. -1 means that the account has no row.
  int64_t ServerAdsViewed() {
    int64_t viewed = -1;
    backend->Routes().Locked([&](Backend::Database& db) {
      auto row = db.Query("SELECT ads_viewed FROM accounts WHERE id = ?", player.id);
      if (row.Next()) viewed = row.Int(0);
    });
    return viewed;
  }
  // Counts attempts, including those that fail, so it can exceed the number of ads watched.
  size_t ShowRequests() { return sdk->Calls().CountOf("ShowRewardedVideo"); }

  // Declared first and so destroyed last: the service, the network and the backend all go before
  // the runtime they run on.
  ProfileTests::ProfileTestEnv env;
  TestSupport::BackendFixture backend;
  TestSupport::AppAnalyticsScope analytics;
  Sdk::Installed<Sdk::IronSource>::Scope sdk;
  TestSupport::BackendCredentials player;
  std::shared_ptr<ProfileTests::AuthProperty> authData;

  template <class T>
  static std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
    return std::make_shared<::Rx::ReactiveProperty<T>>(value);
  }
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> userId = Property<std::string>("p-1");
  std::shared_ptr<::Rx::ReactiveProperty<bool>> testAd = Property(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled = Property(false);
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> passId = Property<std::string>("pass-7");
  // Starts at 4 while the new account starts at 0, so the client's total and the server's count
  // can't be mistaken for each other: three ads give 7 and 3.
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> adsViewed = Property<uint32_t>(4);
  std::shared_ptr<::Rx::ReactiveProperty<double>> lifetimeRevenue = Property(1.0);
  // Shared by the network, which raises it, and the service, which listens to it.
  std::shared_ptr<FRx::ReactiveEvent<AdvertisementWatchStats>> rewardedOpened =
      std::make_shared<FRx::ReactiveEvent<AdvertisementWatchStats>>();
  std::shared_ptr<FRx::ReactiveEvent<AdvertisementWatchStats>> interstitialOpened =
      std::make_shared<FRx::ReactiveEvent<AdvertisementWatchStats>>();
  std::shared_ptr<::Rx::ReactiveProperty<MultipleAdsShowScreenData>> screenData = Property<MultipleAdsShowScreenData>();
  using Command = QuintarAdvertisementService::Command;
  std::shared_ptr<Command> showScreen = std::make_shared<Command>(), closeScreen = std::make_shared<Command>(),
                           manualClose = std::make_shared<Command>(), noAds = std::make_shared<Command>();
  std::shared_ptr<QuintarAdvertisementService::PopupEvent> noAdsRetry =
      std::make_shared<QuintarAdvertisementService::PopupEvent>();
  std::shared_ptr<QuintarAdvertisementService::PopupEvent> warning =
      std::make_shared<QuintarAdvertisementService::PopupEvent>();
  std::shared_ptr<QuintarAdvertisementService::NoInternetEvent> noInternet =
      std::make_shared<QuintarAdvertisementService::NoInternetEvent>();
  std::shared_ptr<AdvertisementService> network;
  std::shared_ptr<QuintarAdvertisementService> service;

  std::vector<MultipleAdsShowScreenData> screens;
  int screenShown = 0, screenClosed = 0, noAdsShown = 0, noAdsRetryShown = 0, warningShown = 0;
  std::vector<Result> noAdsAnswers, warningAnswers;
  std::vector<std::function<void()>> noInternetScreens;
};

TEST_F(AdsFlowTest, ThreeWatchedAdsAreCommittedOneByOneWithTheProgressShown) {
  EXPECT_EQ(Finish(Series(3, false)), 3u);
  // After the initial value come three updates, counting the current ad from 1 to 3; the close
  // button is never offered because no ad keeps the player waiting.
  EXPECT_EQ(screens,
            (std::vector<MultipleAdsShowScreenData>{{0, 0, false}, {1, 3, false}, {2, 3, false}, {3, 3, false}}));
  EXPECT_EQ(screenShown, 1);
  EXPECT_EQ(screenClosed, 1);
  EXPECT_EQ(ServerAdsViewed(), 3);
  EXPECT_EQ(adsViewed->Value(), 7u);
  // 1.0 to begin with, plus three times 0.25.
  EXPECT_DOUBLE_EQ(lifetimeRevenue->Value(), 1.75);
  EXPECT_EQ(analytics.Count("ad_watch_finish"), 3u);
  EXPECT_EQ(analytics.Field("ad_watch_finish", "placement"), "tournament_after_game");
  EXPECT_EQ(analytics.Count("ad_watch_start"), 3u);
  EXPECT_TRUE(noInternetScreens.empty());
}

TEST_F(AdsFlowTest, ASeriesOfNoneReturnsAtOnceWithoutAScreen) {
  auto series = Series(0, true);
  // Completed without a single frame, so nothing was awaited.
  ASSERT_TRUE(series.IsCompleted());
  EXPECT_EQ(series.GetResult(), 0u);
  EXPECT_EQ(screenShown, 0);
  EXPECT_EQ(ShowRequests(), 0u);
}

// The second of three ads ends badly: which pop-up the player gets, and what the series counts.
TEST_F(AdsFlowTest, AFailedAdEndsTheSeriesUnlessThePlayerTriesAgain) {
  struct Case {
    const char* name;
    const char* call;  // the stand-in call that fails for the second ad
    bool retryAllowed;
    std::vector<Result> answers;
    uint32_t watched;
    int noAds, noAdsRetry, warning;
  } cases[] = {
      {"fail without retry", "ShowRewardedVideo", false, {}, 1, 1, 0, 0},
      {"fail, exit", "ShowRewardedVideo", true, {Result::EXIT}, 1, 0, 1, 0},
      {"fail, try again", "ShowRewardedVideo", true, {Result::TRY_AGAIN}, 3, 0, 1, 0},
      {"skip without retry", "RewardedVideoPlayback", false, {}, 1, 1, 0, 0},
      {"skip, try again", "RewardedVideoPlayback", true, {Result::TRY_AGAIN}, 3, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    noAdsShown = noAdsRetryShown = warningShown = 0;
    // Both pop-ups get the same answers; the counters below tell which of them appeared.
    noAdsAnswers = warningAnswers = c.answers;
    // Scripted replies are used up in order: the first ad gets the Later reply and plays, the
    // second fails, and calls after that are answered normally.
    sdk->Answers().Script(c.call, Sdk::Reply::Later());
    sdk->Answers().Script(c.call, Sdk::Reply::Fail("no"));
    // The cases share one account and one SDK, so counts are compared as differences from here.
    const size_t before = ShowRequests();
    const int64_t viewedBefore = ServerAdsViewed();
    EXPECT_EQ(Finish(Series(3, c.retryAllowed)), c.watched);
    EXPECT_EQ(ServerAdsViewed() - viewedBefore, c.watched);
    // Trying again costs one extra request: one ad watched, one failed, two more watched. Without
    // a retry the series ends after the second request.
    EXPECT_EQ(ShowRequests() - before, c.watched == 3 ? 4u : 2u);
    EXPECT_EQ(noAdsShown, c.noAds);
    EXPECT_EQ(noAdsRetryShown, c.noAdsRetry);
    EXPECT_EQ(warningShown, c.warning);
    // An ad that can't be shown is reported as "fail", one that breaks off during playback as
    // "skip".
    EXPECT_EQ(analytics.Field("ad_show_failed", "watch_status"),
              std::string(c.call) == "ShowRewardedVideo" ? "fail" : "skip");
  }
}

TEST_F(AdsFlowTest, ACommitFailingOnTheWayIsSentAgainAfterTheNoInternetScreenAndCountedOnce) {
  // Two failed commits: each of them three attempts of the sender.
  backend->Faults().Add(Backend::Fault::Parse("ads/watch:status=503,calls=6", backend.Now()));
  auto series = Series(1, false);
  for (int screen = 0; screen < 2; ++screen) {
    // Up to 40 virtual seconds, enough for the sender to use up its three attempts and the screen
    // to appear.
    for (int i = 0; i < 400 && noInternetScreens.empty(); ++i) Frames(1);
    ASSERT_EQ(noInternetScreens.size(), 1u) << "screen " << screen;
    EXPECT_FALSE(series.IsCompleted());
    auto close = noInternetScreens.front();
    // Cleared before closing, because closing sends the commit again and may add the next screen,
    // which a later clear would erase.
    noInternetScreens.clear();
    close();
  }
  EXPECT_EQ(Finish(series), 1u);
  EXPECT_EQ(ServerAdsViewed(), 1);
  // 4 + 1: the commit was sent several times but counted once, on the client as on the server.
  EXPECT_EQ(adsViewed->Value(), 5u);
  EXPECT_EQ(analytics.Count("ad_watch_finish"), 1u);
}

TEST_F(AdsFlowTest, ACommitTheBackendRefusesEndsTheSeriesWithoutRetrying) {
  sdk->SetAdInfo(AdInfo(5000));  // beyond what the backend accepts for one ad
  // The ad was played, yet the result is 0: a series counts committed ads, not shown ones.
  EXPECT_EQ(Finish(Series(3, true)), 0u);
  EXPECT_TRUE(noInternetScreens.empty());
  // Retrying was allowed, but that covers failed ads and not refused commits, so no second ad is
  // requested.
  EXPECT_EQ(ShowRequests(), 1u);
  EXPECT_EQ(ServerAdsViewed(), 0);
  EXPECT_EQ(adsViewed->Value(), 4u);
  EXPECT_EQ(screenClosed, 1);
  EXPECT_EQ(env.CountContaining("the backend refused the watched ad 1"), 1u);
}

TEST_F(AdsFlowTest, WaitingForAnAdOffersTheCloseButtonAndPausedTimeDoesNotCount) {
  sdk->SetRewardedVideoAvailable(false);
  // Closing the waiting screen by hand leads to the warning pop-up, and this answer makes it end
  // the series.
  warningAnswers = {Result::EXIT};
  auto series = Series(2, true);
  Frames(20);  // 2 s: asked again every second
  // Asking may take the form of an availability check or of a show request, so the two are added.
  EXPECT_GE(ShowRequests() + sdk->Calls().CountOf("IsRewardedVideoAvailable"), 2u);
  EXPECT_FALSE(screenData->Value().closeButtonEnabled);
  env.runtime.SetPaused(true);
  // One 30 s frame while paused, far beyond the 4 s after which the close button appears.
  env.runtime.StepFrame(30);
  env.runtime.SetPaused(false);
  EXPECT_EQ(analytics.Field("ad_waiting_time", "reason"), "lost_focus");
  // 2 s before the pause and 1 s after it make 3 s of waiting, still under 4.
  Frames(10);
  EXPECT_FALSE(screenData->Value().closeButtonEnabled) << "the pause counted as waiting";
  // Another 1.5 s brings the waiting to 4.5 s and past the limit.
  Frames(15);
  EXPECT_TRUE(screenData->Value().closeButtonEnabled);
  manualClose->Execute();
  EXPECT_EQ(Finish(series), 0u);
  EXPECT_EQ(analytics.Field("ad_waiting_time", "reason"), "close_btn");
  // With the pause included, the reported time would be above 30.
  EXPECT_LT(std::stod(analytics.Field("ad_waiting_time", "time")), 10.0);
  EXPECT_EQ(warningShown, 1);
  EXPECT_EQ(screenClosed, 1);
}

}  // namespace
}  // namespace AdsFlowTests
