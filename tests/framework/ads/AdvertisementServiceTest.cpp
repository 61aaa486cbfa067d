// The ad service: which network its source picks, and one awaited result per request.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"

namespace {

using namespace AdsTestSupport;

// These tests build the service from a source name, request ads as awaitable tasks and step frames
// until the scripted SDK has answered. A request that cannot be served comes back already
// completed with FAIL, while one whose ad is on screen stays open until the network reports.
// Disposing the service cuts that link, so a request still open then stays open.
class AdvertisementServiceTest : public AdsFixture {};

TEST_F(AdvertisementServiceTest, OnlyTheExactSourceNameGetsANetwork) {
  struct Case {
    const char* source;
    bool network;
  } cases[] = {{"iron_source", true}, {"", false}, {"Iron_Source", false}, {"IRON_SOURCE", false}, {"ironsource", false}};
  for (const auto& c : cases) {
    // A new SDK for each row starts its call record empty, so the Init count belongs to this row
    // alone.
    Sdk::Installed<Sdk::IronSource>::Scope fresh;
    auto ads = AdvertisementService::Create(ServiceCtx(c.source));
    EXPECT_EQ(ads->HasNetwork(), c.network) << c.source;
    EXPECT_EQ(fresh->Calls().CountOf("Init"), c.network ? 1u : 0u) << c.source;
    if (!c.network) {
      auto task = ads->ShowAdvertisementAsync(AdvertisementType::REWARDED);
      ASSERT_TRUE(task.IsCompleted()) << c.source;
      EXPECT_EQ(task.GetResult(), (AdvertisementShowResult{AdvertisementShowStatus::FAIL, {}})) << c.source;
    }
    ads->Dispose();
  }
}

TEST_F(AdvertisementServiceTest, ARequestCompletesWithTheNetworksAnswer) {
  service = AdvertisementService::Create(ServiceCtx());
  auto early = service->ShowAdvertisementAsync(AdvertisementType::REWARDED);
  ASSERT_TRUE(early.IsCompleted());
  EXPECT_EQ(early.GetResult().showStatus, AdvertisementShowStatus::FAIL);  // the SDK has not initialised yet

  Step(2);
  auto watched = service->ShowAdvertisementAsync(AdvertisementType::REWARDED);
  EXPECT_FALSE(watched.IsCompleted());
  // These frames let the ad open, reward and close. The reward comes in time, so the one second
  // wait for a late reward is not needed.
  Step(3);
  ASSERT_TRUE(watched.IsCompleted());
  EXPECT_EQ(watched.GetResult().showStatus, AdvertisementShowStatus::SUCCESS);
}

TEST_F(AdvertisementServiceTest, DisposedWithAnAdOnScreenTheRequestIsNeverAnswered) {
  service = AdvertisementService::Create(ServiceCtx());
  Step(2);
  // Holding the playback keeps the ad on screen, so the disposal falls in the middle of a show.
  Vendor().Answers().Script("RewardedVideoPlayback", Sdk::Reply::Hold());
  auto pending = service->ShowAdvertisementAsync(AdvertisementType::REWARDED);
  Step(2);
  service->Dispose();
  EXPECT_EQ(Vendor().CallbackCount(), 0u);
  Vendor().Answers().ReleaseHeld("RewardedVideoPlayback");
  // At 60 frames a second this is 1.5 s, longer than the adapter waits for a late reward, so a
  // delayed SKIP would show up as well.
  Step(90);
  EXPECT_FALSE(pending.IsCompleted());
  auto after = service->ShowAdvertisementAsync(AdvertisementType::INTERSTITIAL);
  EXPECT_EQ(after.GetResult().showStatus, AdvertisementShowStatus::FAIL);
}

}  // namespace
