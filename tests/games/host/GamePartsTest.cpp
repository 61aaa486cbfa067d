// The host's small helpers that games use: the haptics queue and the random pick.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "EngineFixture.h"
#include "app/games/host/HapticsQueuePm.h"
#include "app/games/host/ListExtension.h"
#include "engine/Time.h"

namespace {

using namespace Vornek::Quintar::Games;
using Vornek::Quintar::Haptics::HapticTypes;
namespace ListExtension = Vornek::Quintar::Games::Common::ListExtension;

class HapticsQueueTest : public EngineFixture {};

TEST_F(HapticsQueueTest, RequestsSentTogetherPlayOneATickInTheOrderSentAlsoWhilePaused) {
  auto out = std::make_shared<Vornek::Framework::Rx::ReactiveEvent<HapticTypes>>();
  auto in = std::make_shared<Vornek::Framework::Rx::ReactiveEvent<HapticTypes>>();
  std::vector<std::pair<HapticTypes, double>> played;
  // Stamps each haptic with real time, because the game clock stands still in this test.
  auto subscription = out->Subscribe([&](const HapticTypes& t) {
    played.emplace_back(t, Engine::Time::RealtimeSinceStartup());
  });
  // The first event is where the queue plays, the second is where it listens.
  auto queue = HapticsQueuePm::Create({out, in});
  Engine::Time::SetTimeScale(0);
  const HapticTypes sent[] = {HapticTypes::LIGHT_IMPACT, HapticTypes::SUCCESS, HapticTypes::HEAVY_IMPACT,
                              HapticTypes::SELECTION, HapticTypes::WARNING};
  for (HapticTypes t : sent) in->Notify(t);
  EXPECT_TRUE(played.empty());
  // Ten frames of 0.01 s cover all five haptics, which come out HapticsQueuePm::Delay apart even
  // though they were requested in the same instant.
  Step(10, 0.01);
  ASSERT_EQ(played.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(played[i].first, sent[i]);
    if (i > 0) {
      EXPECT_NEAR(played[i].second - played[i - 1].second, HapticsQueuePm::Delay, 1e-6);
    }
  }
  // A request sent after this must have no effect; the count stays at 5.
  queue->Dispose();
  in->Notify(HapticTypes::FAILURE);
  Step(5, 0.01);
  EXPECT_EQ(played.size(), 5u) << "nothing goes out once disposed";
  subscription->Dispose();
}

TEST(ListExtensionTest, EveryElementCanBeDrawnAndAnEmptyListHasNone) {
  // The fixed seed makes the draws the same on each run, so the test cannot fail by chance.
  Engine::Random random(7);
  const std::vector<uint32_t> one{42};
  EXPECT_EQ(ListExtension::GetRandom(one, random), 42u);
  const std::vector<int> four{0, 1, 2, 3};
  std::set<int> drawn;
  // 200 draws from four values leave practically no room for missing one unless the pick cannot
  // reach an end of the list.
  for (int i = 0; i < 200; ++i) drawn.insert(ListExtension::GetRandom(four, random));
  EXPECT_EQ(drawn.size(), 4u);
  // An empty list has nothing to return by value, so the pick throws instead of indexing out of
  // range.
  EXPECT_THROW(ListExtension::GetRandom(std::vector<int>{}), std::out_of_range);
}

}  // namespace
