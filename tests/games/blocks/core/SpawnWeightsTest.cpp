#include <gtest/gtest.h>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/SpawnWeights.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

TEST(SpawnWeightsTest, OnlyTheLowestEntryCountsFromTheWaveAfterIt) {
  struct Case {
    std::vector<FigureSpawnWeightData> weights;
    uint32_t wave;
    WaveZeroRule rule;
    std::optional<uint32_t> expected;
  };
  const auto normal = WaveZeroRule::CountsAtWaveZero;
  const auto tutorial = WaveZeroRule::StrictlyBelow;
  const Case cases[] = {
      // Higher entries never change the weight.
      {{{0, 10}, {5, 20}}, 0, normal, 10},
      {{{0, 10}, {5, 20}}, 9, normal, 10},
      // Weight 0 up to and including its wave number, then its weight.
      {{{3, 5}}, 0, normal, 0},
      {{{3, 5}}, 3, normal, 0},
      {{{3, 5}}, 4, normal, 5},
      // The lowest entry wherever it stands; the first of equals.
      {{{5, 20}, {0, 10}}, 0, normal, 10},
      {{{4, 1}, {4, 9}}, 5, normal, 1},
      // The tutorial has no wave-0 exception.
      {{{0, 10}}, 0, tutorial, 0},
      {{{0, 10}}, 1, tutorial, 10},
      {{}, 3, normal, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetSpawnWeightByWave(c.weights, c.wave, c.rule), c.expected)
        << "wave " << c.wave << ", first entry " << (c.weights.empty() ? -1 : int(c.weights[0].waveNumber));
  }
}

TEST(SpawnWeightsTest, DrawTakesTheFirstEntryWhoseRunningTotalReachesIt) {
  struct Case {
    std::vector<uint32_t> weights;
    uint64_t draw;
    size_t expected;
  };
  const Case cases[] = {
      // r = 0 takes the first entry even at weight 0.
      {{0, 5}, 0, 0},
      {{0, 5}, 1, 1},
      {{0, 5}, 4, 1},
      // The first entry covers r in [0, w1], the last one value fewer than its weight.
      {{3, 2}, 3, 0},
      {{3, 2}, 4, 1},
      {{2, 0, 3}, 2, 0},
      {{2, 0, 3}, 3, 2},
  };
  for (const auto& c : cases) {
    ScriptedRandom random({c.draw});
    EXPECT_EQ(PickByWeight(c.weights, random), c.expected) << "draw " << c.draw;
    EXPECT_EQ(random.Left(), 0u);
  }
  // All weights 0: no draw, the first entry.
  ScriptedRandom none({});
  const std::vector<uint32_t> zeros = {0, 0, 0};
  EXPECT_EQ(PickByWeight(zeros, none), 0u);
}

TEST(SpawnWeightsTest, LargeWeightsDoNotWrapTheirSum) {
  // In 32 bits the sum would wrap to 1 and the draw would always take the first entry.
  const std::vector<uint32_t> weights = {0x80000000u, 0x80000001u};
  ScriptedRandom random({0x90000000u});
  EXPECT_EQ(PickByWeight(weights, random), 1u);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
