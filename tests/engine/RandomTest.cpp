// Random: the same numbers for a seed on every platform, ranges honoured, the process-wide
// instance seeded by the runtime and replaceable by tests.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Engine {
namespace {

std::vector<uint64_t> Draw(Random& random, int count) {
  std::vector<uint64_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.NextU64());
  return values;
}

TEST(Random, SequenceDependsOnlyOnTheSeed) {
  Random a(12345);
  Random b(12345);
  Random c(12346);
  const auto first = Draw(a, 64);
  EXPECT_EQ(first, Draw(b, 64));
  EXPECT_NE(first, Draw(c, 64));
  a.Reseed(12345);
  EXPECT_EQ(first, Draw(a, 64));
  EXPECT_EQ(a.Seed(), 12345u);
}

// Pinned outputs: a change here means saved or replayed sequences (tests, seeds reported by
// players) no longer reproduce. The first is the standard's own check value of mt19937_64.
TEST(Random, OutputsArePinned) {
  Random standard(5489);
  for (int i = 1; i < 10000; ++i) standard.NextU64();
  EXPECT_EQ(standard.NextU64(), 9981545732273789042ull);

  Random random(42);
  std::array<int, 8> ints{};
  for (int& value : ints) value = random.Range(0, 100);
  EXPECT_EQ(ints, (std::array<int, 8>{6, 24, 50, 62, 81, 28, 36, 44}));
  EXPECT_EQ(random.NextDouble(), 0x1.187273d8bae7ep-2);
  EXPECT_EQ(random.NextFloat(), 0x1.8fa328p-2f);
  EXPECT_EQ(random.UniformInt(-1000000000000, 1000000000000), 809995481385);
}

TEST(Random, IntegerRangesStayInBoundsAndReachBothEnds) {
  struct Case {
    int64_t min, max;
  };
  const Case cases[] = {{0, 1}, {-3, 3}, {5, 5}, {7, 2} /* swapped */, {std::numeric_limits<int64_t>::max() - 2, std::numeric_limits<int64_t>::max()},
                        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min() + 2}};
  Random random(7);
  for (const Case& c : cases) {
    const int64_t lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
      const int64_t v = random.UniformInt(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      sawLo |= v == lo;
      sawHi |= v == hi;
    }
    EXPECT_TRUE(sawLo && sawHi) << c.min << ".." << c.max;
  }
  // The whole 64-bit range is allowed (its span wraps to 0).
  random.UniformInt(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());

  // The engine's int range excludes its upper bound; an empty one gives its lower bound.
  for (int i = 0; i < 1000; ++i) {
    const int v = random.Range(0, 3);
    ASSERT_TRUE(v >= 0 && v < 3);
  }
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(Random, RealValuesStayInHalfOpenRanges) {
  Random random(99);
  for (int i = 0; i < 20000; ++i) {
    const double d = random.NextDouble();
    const float f = random.NextFloat();
    ASSERT_TRUE(d >= 0.0 && d < 1.0);
    ASSERT_TRUE(f >= 0.0f && f < 1.0f);
    const float r = random.Range(-2.0f, 3.0f);
    ASSERT_TRUE(r >= -2.0f && r < 3.0f);
    const double tiny = random.Range(1.0, std::nextafter(1.0, 2.0));  // one representable value
    ASSERT_EQ(tiny, 1.0);
  }
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(random.Range(5.0, -1.0), 5.0);
}

TEST(Random, SmallRangesAreUniform) {
  Random random(2024);
  constexpr int kBuckets = 10;
  constexpr int kDraws = 100000;
  std::array<int, kBuckets> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[random.Range(0, kBuckets)];
  double chiSquare = 0;
  for (int count : counts) {
    const double expected = double(kDraws) / kBuckets;
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  EXPECT_LT(chiSquare, 27.88);  // p = 0.001 for 9 degrees of freedom; fixed seed, so not flaky
}

class RandomRuntimeTest : public EngineFixture {
 protected:
  void ConfigureRuntime(RuntimeOptions& options) override { options.randomSeed = 777; }
};

TEST_F(RandomRuntimeTest, CurrentIsSeededByTheRuntimeAndReplaceableInAScope) {
  Random expected(777);
  EXPECT_EQ(Random::Current().Seed(), 777u);
  EXPECT_EQ(Random::Current().NextU64(), expected.NextU64());
  {
    Random::ScopedCurrent scoped(5);
    EXPECT_EQ(Random::Current().Seed(), 5u);
  }
  EXPECT_EQ(Random::Current().Seed(), 777u);
  EXPECT_EQ(Random::Current().NextU64(), expected.NextU64());  // the runtime's sequence went on

  ShutDown();
  RuntimeOptions next;
  next.persistentDataPath = dataPath();
  next.randomSeed = 778;
  Runtime runtime(next);
  EXPECT_EQ(Random::Current().Seed(), 778u);
}

}  // namespace
}  // namespace Engine
