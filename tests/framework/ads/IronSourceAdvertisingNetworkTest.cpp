// The IronSource adapter: the result of each kind of show, the reward window after a
// rewarded ad closes, the interstitial reload back-off, and callbacks from other threads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "AdsTestSupport.h"
#include "LogCapture.h"
#include "engine/Application.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"

namespace {

using namespace AdsTestSupport;
using Sdk::IronSourceEvent;
using Status = AdvertisementShowStatus;

// Tests script the SDK's replies or raise its events by hand, step the engine so that the adapter
// handles them, and compare the show status and ad statistics that come back. A show takes one
// callback, and only one show of either kind may run at a time. Timing is measured in real time,
// because both the wait for a late reward and the reload delay must go on while the game is
// paused. Tables that start the adapter once per row install a new SDK each time and dispose the
// adapter before that SDK goes.
class IronSourceAdvertisingNetworkTest : public AdsFixture {};

// Revenue is left unset, and the tests that compare whole statistics expect it to arrive as 0.
Sdk::IronSourceAdInfo SomeAdInfo() {
  Sdk::IronSourceAdInfo info;
  info.auctionId = "auction-1";
  info.adUnit = "rewarded_video";
  info.country = "DE";
  info.ab = "A";
  info.segmentName = "payers";
  info.adNetwork = "unity";
  info.instanceName = "Bidding";
  info.instanceId = "17";
  info.precision = "BID";
  info.lifetimeRevenue = 1.25;
  return info;  // revenue left empty
}

TEST_F(IronSourceAdvertisingNetworkTest, InitialisesTheSdkWithThePlatformsKeyAndFollowsTheApp) {
  struct Case {
    const char* platform;
    const char* key;
  } cases[] = {{"android", "8f3e51b7e"}, {"IPhonePlayer", "7b2e04ac1"}, {"ios", "7b2e04ac1"}, {"LinuxPlayer", "undefined"}};
  // Both iOS names give the first key in Settings and "android" gives the second. A platform
  // matching neither gets the text "undefined".
  for (const auto& c : cases) EXPECT_EQ(IronSourceAdvertisingNetworkPm::AppKeyFor(c.platform, Settings()), c.key);

  // The key is chosen when the adapter is created, so the platform has to be set before
  // StartNetwork.
  Engine::Application::SetPlatform("android");
  StartNetwork();
  EXPECT_EQ(Vendor().AppKey(), "8f3e51b7e");
  EXPECT_EQ(Vendor().AdUnits(), (std::vector<std::string>{"rewardedvideo", "interstitial"}));
  EXPECT_TRUE(network->Initialized());
  // The number of handlers the adapter registers. It has to fall back to 0 on disposal, so a new
  // handler needs its removal too.
  EXPECT_EQ(Vendor().CallbackCount(), 13u);
  EXPECT_EQ(Vendor().DynamicUserId(), "player-1");
  // The adapter follows the property after start-up, so a changed player reaches the SDK without a
  // restart.
  userId->SetValue("player-2");
  EXPECT_EQ(Vendor().DynamicUserId(), "player-2");
  runtime().SetPaused(true);
  EXPECT_EQ(Vendor().Paused(), true);

  network->Dispose();
  EXPECT_EQ(Vendor().CallbackCount(), 0u);
  runtime().SetPaused(false);
  EXPECT_EQ(Vendor().Paused(), true);  // no longer forwarded
  const auto removed = Vendor().Calls().CallsTo("RemoveCallback");
  ASSERT_FALSE(removed.empty());
  // Handlers come off beginning with the initialisation one.
  EXPECT_EQ(removed.front().args, std::vector<std::string>{"InitializationCompleted"});
  EXPECT_EQ(removed[1].args, std::vector<std::string>{"RewardedAdReady"});
}

TEST_F(IronSourceAdvertisingNetworkTest, EachKindOfShowEndsWithItsResult) {
  struct Case {
    const char* what;
    // Runs after the adapter has started and loaded its interstitial, so a row changes a state
    // that is otherwise ready to show.
    std::function<void(Sdk::IronSource&, ::Rx::ReactiveProperty<bool>&)> arrange;
    AdvertisementType type;
    Status expected;
    bool shown;  // the SDK was asked to show
  };
  const std::vector<Case> cases = {
      {"rewarded watched to the end", [](auto&, auto&) {}, AdvertisementType::REWARDED, Status::SUCCESS, true},
      {"interstitial closed", [](auto&, auto&) {}, AdvertisementType::INTERSTITIAL, Status::SUCCESS, true},
      {"rewarded closed early",
       [](Sdk::IronSource& sdk, auto&) { sdk.Answers().Script("RewardedVideoPlayback", Sdk::Reply::Fail("closed")); },
       AdvertisementType::REWARDED, Status::SKIP, true},
      {"rewarded show failed",
       [](Sdk::IronSource& sdk, auto&) { sdk.Answers().Script("ShowRewardedVideo", Sdk::Reply::Fail("expired")); },
       AdvertisementType::REWARDED, Status::FAIL, true},
      {"no rewarded video", [](Sdk::IronSource& sdk, auto&) { sdk.SetRewardedVideoAvailable(false); }, AdvertisementType::REWARDED,
       Status::NOT_READY, false},
      {"no interstitial loaded",
       [](Sdk::IronSource& sdk, auto&) {
         sdk.ShowInterstitial();  // takes the loaded one
         // Showing makes the adapter load the next interstitial. Holding that load leaves nothing
         // ready when the request is made.
         sdk.Answers().SetDefault("LoadInterstitial", Sdk::Reply::Hold());
       },
       AdvertisementType::INTERSTITIAL, Status::NOT_READY, false},
      {"test ads", [](auto&, ::Rx::ReactiveProperty<bool>& testAd) { testAd.SetValue(true); }, AdvertisementType::REWARDED, Status::SUCCESS, false},
      {"an unknown kind", [](auto&, auto&) {}, static_cast<AdvertisementType>(7), Status::NOT_READY, false},
  };
  for (const auto& c : cases) {
    Sdk::Installed<Sdk::IronSource>::Scope fresh;
    // The property belongs to the fixture, so the "test ads" row would otherwise leave it on for
    // the row that follows.
    testAd->SetValue(false);
    StartNetwork();
    c.arrange(*fresh, *testAd);
    // The "no interstitial loaded" row has already called the SDK's show itself. Comparing with a
    // count taken here keeps that call out of the result.
    const size_t showsBefore = fresh->Calls().CountOf("ShowRewardedVideo") + fresh->Calls().CountOf("ShowInterstitial");
    auto result = Show(c.type);
    StepSeconds(1.2);  // a skipped rewarded ad ends 1 s after its close
    ASSERT_TRUE(result->has_value()) << c.what;
    EXPECT_EQ((*result)->showStatus, c.expected) << c.what << ": " << ToString((*result)->showStatus);
    const size_t shows = fresh->Calls().CountOf("ShowRewardedVideo") + fresh->Calls().CountOf("ShowInterstitial");
    EXPECT_EQ(shows > showsBefore, c.shown) << c.what;
    network->Dispose();
  }
}

TEST_F(IronSourceAdvertisingNetworkTest, BeforeTheSdkInitialisedEveryRequestFails) {
  // The reply must be scripted before the adapter starts, because starting it is what calls Init.
  Vendor().Answers().Script("Init", Sdk::Reply::Hold());
  StartNetwork();
  auto result = Show(AdvertisementType::REWARDED);
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ((*result)->showStatus, Status::FAIL);
  // The first interstitial load waits for initialisation, so none has been asked for.
  EXPECT_EQ(Vendor().Calls().CountOf("LoadInterstitial"), 0u);
}

TEST_F(IronSourceAdvertisingNetworkTest, ASecondRequestDuringAShowIsInProgressAndTheFirstStillEnds) {
  StartNetwork();
  Vendor().Answers().Script("RewardedVideoPlayback", Sdk::Reply::Hold());
  auto first = Show(AdvertisementType::REWARDED);
  Step(2);
  // The other kind of ad is requested on purpose: the block covers both kinds, not just the one on
  // screen.
  auto second = Show(AdvertisementType::INTERSTITIAL);
  ASSERT_TRUE(second->has_value());
  EXPECT_EQ((*second)->showStatus, Status::WATCH_IN_PROGRESS);
  EXPECT_FALSE(first->has_value());
  Vendor().Answers().ReleaseHeld("RewardedVideoPlayback");
  Step();
  ASSERT_TRUE(first->has_value());
  EXPECT_EQ((*first)->showStatus, Status::SUCCESS);

  // The next show may start from inside the previous one's answer.
  std::optional<AdvertisementShowResult> chained;
  network->TryShow(AdvertisementType::REWARDED, [&](const AdvertisementShowResult&) {
    // The adapter must have cleared its running show before it calls the answer, or this request
    // would get WATCH_IN_PROGRESS.
    network->TryShow(AdvertisementType::INTERSTITIAL, [&](const AdvertisementShowResult& r) { chained = r; });
  });
  Step(6);
  ASSERT_TRUE(chained.has_value());
  EXPECT_EQ(chained->showStatus, Status::SUCCESS);
}

TEST_F(IronSourceAdvertisingNetworkTest, ARewardCountsUntilOneSecondOfRealTimeAfterTheClose) {
  struct Case {
    const char* what;
    std::optional<double> rewardAfter;  // seconds after the close; negative: before it
    double timeScale;
    Status expected;
  };
  const Case cases[] = {
      {"reward before the close", -0.2, 1, Status::SUCCESS},
      {"reward 0.5 s after the close", 0.5, 1, Status::SUCCESS},
      {"reward 1.2 s after the close", 1.2, 1, Status::SKIP},
      {"no reward", std::nullopt, 1, Status::SKIP},
      {"no reward, game paused at time scale 0", std::nullopt, 0, Status::SKIP},
      {"reward 0.5 s after the close, game paused", 0.5, 0, Status::SUCCESS},
  };
  for (const auto& c : cases) {
    Sdk::Installed<Sdk::IronSource>::Scope fresh;
    // A row may have left the scale at 0, and start-up is meant to run at normal speed.
    Engine::Time::SetTimeScale(1);
    StartNetwork();
    fresh->SetAdInfo(SomeAdInfo());
    // With the playback held the SDK sends no reward or close of its own, and the test raises both
    // at chosen times.
    fresh->Answers().Script("RewardedVideoPlayback", Sdk::Reply::Hold());
    auto result = Show(AdvertisementType::REWARDED);
    Step(2);
    Engine::Time::SetTimeScale(c.timeScale);
    // Only the sign counts here. The reward is raised just ahead of the close, with no wait of 0.2
    // s.
    if (c.rewardAfter && *c.rewardAfter < 0) fresh->Raise(IronSourceEvent::RewardedAdRewarded);
    fresh->Raise(IronSourceEvent::RewardedAdClosed);
    // Real time is read because scaled time stands still in the rows with time scale 0.
    const double closedAt = Engine::Time::RealtimeSinceStartup();
    if (c.rewardAfter && *c.rewardAfter >= 0) {
      // At 0.5 s the wait is still open and the reward turns the result into SUCCESS. At 1.2 s the
      // show has already ended as SKIP, and the late reward must not change it.
      StepSeconds(*c.rewardAfter);
      fresh->Raise(IronSourceEvent::RewardedAdRewarded);
    }
    while (!result->has_value() && Engine::Time::RealtimeSinceStartup() - closedAt < 3) Step();
    ASSERT_TRUE(result->has_value()) << c.what;
    EXPECT_EQ((*result)->showStatus, c.expected) << c.what << ": " << ToString((*result)->showStatus);
    if (c.expected == Status::SKIP) {
      const double waited = Engine::Time::RealtimeSinceStartup() - closedAt;
      EXPECT_GE(waited, 1.0) << c.what;
      // The row with the reward at 1.2 s has stepped that long before it looks, so the upper bound
      // has to lie above 1.2.
      EXPECT_LT(waited, 1.25) << c.what;
    }
    // The zero after "17" is the unset revenue. The last two fields are the error code and text,
    // empty because nothing failed.
    AdvertisementWatchStats expected{"auction-1", "rewarded_video", "DE", "A", "payers", "unity", "Bidding", "17",
                                     0,           "BID",            1.25, 0,   ""};
    EXPECT_EQ((*result)->stats, expected) << c.what;
    network->Dispose();
  }
  Engine::Time::SetTimeScale(1);
}

TEST_F(IronSourceAdvertisingNetworkTest, OpenedAdsAndShowFailuresReportTheirStats) {
  StartNetwork();
  Vendor().SetAdInfo(SomeAdInfo());
  std::vector<AdvertisementWatchStats> rewardedStats, interstitialStats;
  rewardedOpened->Subscribe([&](const AdvertisementWatchStats& s) { rewardedStats.push_back(s); });
  interstitialOpened->Subscribe([&](const AdvertisementWatchStats& s) { interstitialStats.push_back(s); });
  // The returned slot is not needed here. The callback keeps it alive until the answer is written.
  Show(AdvertisementType::REWARDED);
  Step(3);
  ASSERT_EQ(rewardedStats.size(), 1u);
  EXPECT_EQ(rewardedStats[0].auctionId, "auction-1");
  EXPECT_EQ(rewardedStats[0].errorCode, 0);

  LogCapture log;
  Vendor().SetErrorCode(1022);
  Vendor().Answers().Script("ShowInterstitial", Sdk::Reply::Fail("show fail"));
  // Start-up has already loaded once, so the reload after the failure is counted from here.
  const size_t loadsBefore = Vendor().Calls().CountOf("LoadInterstitial");
  auto failed = Show(AdvertisementType::INTERSTITIAL);
  Step();
  ASSERT_TRUE(failed->has_value());
  EXPECT_EQ((*failed)->showStatus, Status::FAIL);
  EXPECT_EQ((*failed)->stats.errorCode, 1022);
  EXPECT_EQ((*failed)->stats.errorDescription, "show fail");
  EXPECT_EQ((*failed)->stats.auctionId, "auction-1");
  // An ad that failed to display never opened, so no opened event may be sent for it.
  EXPECT_TRUE(interstitialStats.empty());
  EXPECT_EQ(Vendor().Calls().CountOf("LoadInterstitial"), loadsBefore + 1);  // the next one is loaded
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "IronSource interstitial ad failed to display. Error: 1022 : show fail\nIronSourceAdInfo {"));

  // The event carries an empty ad info and then the error code and text that the log line must
  // repeat.
  Vendor().Raise(IronSourceEvent::RewardedAdLoadFailed, {{}, {509, "no fill"}});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IronSource rewarded ad failed to load. Error: 509 : no fill"));
}

TEST_F(IronSourceAdvertisingNetworkTest, InterstitialReloadsBackOffInRealTimeAndAReadyOneResets) {
  // SetDefault makes every load fail, not just the next one. It stands before StartNetwork because
  // the first load happens in there.
  Vendor().Answers().SetDefault("LoadInterstitial", Sdk::Reply::Fail("no fill"));
  StartNetwork();
  Engine::Time::SetTimeScale(0);  // a paused game does not stop the back-off
  std::vector<double> loadTimes;
  size_t seen = Vendor().Calls().CountOf("LoadInterstitial");
  ASSERT_EQ(seen, 1u);
  // The first load was made during start-up, so its time is taken as one frame of 1/60 s before
  // now.
  loadTimes.push_back(Engine::Time::RealtimeSinceStartup() - 1.0 / 60);
  const double dt = 0.05;
  while (loadTimes.size() < 8) {
    Step(1, dt);
    // The time is noted in the first frame that shows a new call, so it can be late by up to one
    // frame.
    if (const size_t now = Vendor().Calls().CountOf("LoadInterstitial"); now > seen) {
      seen = now;
      loadTimes.push_back(Engine::Time::RealtimeSinceStartup());
    }
    // The expected delays add up to 190 s, so this only stops the loop if the reloads dry up.
    ASSERT_LT(Engine::Time::RealtimeSinceStartup(), 400) << "reloads stopped";
  }
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  // The delay doubles from 2 s up to 64 s and then stays there. Two frames of tolerance cover the
  // detection and the SDK's own answer.
  for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], expected[i], 2 * dt) << "reload " << i + 1;
  // Eight loads have been made, but the failure of the eighth has not arrived yet, so seven
  // attempts are counted.
  EXPECT_EQ(network->InterstitialLoadRetryAttempt(), 7);

  // A ready interstitial cancels the pending reload and starts the sequence again.
  Step(1, dt);  // the last load's failure arrives and schedules a reload
  Vendor().Raise(IronSourceEvent::InterstitialAdReady);
  EXPECT_EQ(network->InterstitialLoadRetryAttempt(), 0);
  // 70 s is longer than the 64 s delay, so a reload that had not been cancelled would have fired.
  StepSeconds(70, 0.5);
  EXPECT_EQ(Vendor().Calls().CountOf("LoadInterstitial"), seen);
  Vendor().Raise(IronSourceEvent::InterstitialAdLoadFailed, {{}, {509, "no fill"}});
  // After the reset a failure waits 2 s again. Had the count carried on, the delay would be 64 s
  // and no load would be seen here.
  StepSeconds(2.2, dt);
  EXPECT_EQ(Vendor().Calls().CountOf("LoadInterstitial"), seen + 1);
  Engine::Time::SetTimeScale(1);
}

TEST_F(IronSourceAdvertisingNetworkTest, CallbacksFromAnotherThreadAreHandledOnTheMainThread) {
  // This is set before the adapter exists so that the initialisation callback comes from the
  // worker thread too.
  Vendor().SetCallbackThread(Sdk::CallbackThread::Worker);
  network = IronSourceAdvertisingNetworkPm::Create({userId, testAd, rewardedOpened, interstitialOpened, Settings()});
  // Callbacks from a worker are posted to the main thread first, so this test allows more frames
  // than StartNetwork does.
  Step(4);
  ASSERT_TRUE(network->Initialized());
  std::vector<bool> onMain;
  rewardedOpened->Subscribe([&](const AdvertisementWatchStats&) { onMain.push_back(Engine::MainThreadDispatcher::IsMainThread()); });
  network->TryShow(AdvertisementType::REWARDED, [&](const AdvertisementShowResult& r) {
    onMain.push_back(Engine::MainThreadDispatcher::IsMainThread());
    EXPECT_EQ(r.showStatus, Status::SUCCESS);
  });
  Step(4);
  // One entry comes from the opened event and one from the show's answer.
  EXPECT_THAT(onMain, ::testing::ElementsAre(true, true));

  // A callback arriving after disposal finds nothing to touch.
  Vendor().Answers().Script("RewardedVideoPlayback", Sdk::Reply::Hold());
  bool answered = false;
  network->TryShow(AdvertisementType::REWARDED, [&](const AdvertisementShowResult&) { answered = true; });
  Step(2);
  Vendor().Raise(IronSourceEvent::RewardedAdRewarded);  // posted, then the adapter goes
  network->Dispose();
  Vendor().Raise(IronSourceEvent::RewardedAdClosed);
  // At 60 frames a second this is about 1.3 s, past the one second wait for a reward. Neither the
  // posted reward nor a leftover timer may answer the request.
  Step(80);
  EXPECT_FALSE(answered);
}

}  // namespace
