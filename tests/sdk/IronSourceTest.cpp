// The ad SDK stand-in: each scripted answer raises the callbacks the real SDK would, in
// order, and callbacks can be delivered on a thread of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "sdk/ironsource/IronSource.h"

namespace {

using Sdk::IronSourceEvent;
using ::testing::ElementsAre;

class IronSourceTest : public EngineFixture {
 protected:
  void Listen() {
    // Relies on the events being numbered without gaps from 0 and on InitializationCompleted being
    // the last. An event added after it would not be listened for.
    for (int e = 0; e <= static_cast<int>(IronSourceEvent::InitializationCompleted); ++e) {
      const auto event = static_cast<IronSourceEvent>(e);
      sdk->AddCallback(event, [this, event](const Sdk::IronSourceCallbackArgs& args) {
        seen.emplace_back(Sdk::ToString(event));
        lastError = args.error;
        threads.push_back(std::this_thread::get_id());
      });
    }
  }
  Sdk::Installed<Sdk::IronSource>::Scope sdk;
  std::vector<std::string> seen;
  Sdk::IronSourceError lastError;
  std::vector<std::thread::id> threads;
};

TEST_F(IronSourceTest, AnswersRaiseTheCallbacksOfEachFlowInOrder) {
  Listen();
  sdk->Init("8f3e51b7e", {"rewardedvideo", "interstitial"});
  sdk->LoadInterstitial();
  Step();
  EXPECT_THAT(seen, ElementsAre("InitializationCompleted", "InterstitialAdReady"));
  EXPECT_TRUE(sdk->IsInterstitialReady());

  seen.clear();
  sdk->ShowInterstitial();
  // Showing uses up the loaded ad at once, before a frame has run.
  EXPECT_FALSE(sdk->IsInterstitialReady());
  sdk->ShowRewardedVideo();
  Step(2);
  // The two flows overlap: both ads open before either closes. Within the rewarded flow the reward
  // comes before the close.
  EXPECT_THAT(seen, ElementsAre("InterstitialAdOpened", "RewardedAdOpened", "InterstitialAdClosed",
                                "RewardedAdRewarded", "RewardedAdClosed"));
  EXPECT_EQ(sdk->Calls().LastCallTo("Init")->args, (std::vector<std::string>{"8f3e51b7e", "rewardedvideo", "interstitial"}));
}

TEST_F(IronSourceTest, ScriptedFailuresAndHeldPlaybacksAreReachable) {
  Listen();
  // The code and the text of an error come from different places: 520 from here, "no fill" from
  // the scripted reply.
  sdk->SetErrorCode(520);
  sdk->Answers().Script("LoadInterstitial", Sdk::Reply::Fail("no fill"));
  sdk->LoadInterstitial();
  Step();
  EXPECT_THAT(seen, ElementsAre("InterstitialAdLoadFailed"));
  EXPECT_EQ(lastError, (Sdk::IronSourceError{520, "no fill"}));
  EXPECT_EQ(lastError.ToString(), "520 : no fill");

  seen.clear();
  // The end of playback has a script key of its own, so the ad still opens while its reward and
  // close wait.
  sdk->Answers().Script("RewardedVideoPlayback", Sdk::Reply::Hold());
  sdk->ShowRewardedVideo();
  Step(3);
  EXPECT_THAT(seen, ElementsAre("RewardedAdOpened"));  // on screen until released
  // A playback that ends in failure closes the ad without raising RewardedAdRewarded.
  sdk->Answers().ReleaseHeld("RewardedVideoPlayback", Sdk::Reply::Fail("closed early"));
  Step();
  EXPECT_THAT(seen, ElementsAre("RewardedAdOpened", "RewardedAdClosed"));
}

TEST_F(IronSourceTest, AWorkerThreadDeliversAndRemovedCallbacksAreNotCalled) {
  Listen();
  sdk->SetCallbackThread(Sdk::CallbackThread::Worker);
  sdk->Raise(IronSourceEvent::RewardedAdRewarded);
  // The list is read right after Raise(), with no lock or Step(), so this relies on the worker
  // having run the callback before Raise() returns.
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_NE(threads[0], std::this_thread::get_id());

  const auto id = sdk->AddCallback(IronSourceEvent::RewardedAdRewarded, [&](const auto&) { seen.push_back("extra"); });
  sdk->RemoveCallback(id);
  sdk->Raise(IronSourceEvent::RewardedAdRewarded);
  // Two raises give two entries from the callback added by Listen(). Removing the other one by its
  // id leaves that one in place.
  EXPECT_THAT(seen, ElementsAre("RewardedAdRewarded", "RewardedAdRewarded"));
}

}  // namespace
