/*
 * Draws 500 values per bound from two generators with the same seed, to check range, coverage and
 * repeatability.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/games/blocks/core/RandomSource.h"

namespace Vornek::Quintar::Blocks {
namespace {

TEST(RandomSourceTest, StaysBelowItsBoundReachesEveryValueAndRepeatsFromASeed) {
  for (uint64_t bound : {2ull, 3ull, 7ull, 64ull, (1ull << 63) + 5}) {
    SeededRandom a(9), b(9);
    std::set<uint64_t> seen;
    for (int i = 0; i < 500; ++i) {
      const uint64_t v = a.Below(bound);
      ASSERT_LT(v, bound);
      ASSERT_EQ(v, b.Below(bound));
      seen.insert(v);
    }
    // 500 draws cannot touch every value below the huge bound, so coverage is checked for the
    // small ones only.
    if (bound <= 64) {
      EXPECT_EQ(seen.size(), bound);
    }
  }
  SeededRandom random(1);
  EXPECT_EQ(random.Below(0), 0u);
  EXPECT_EQ(random.Below(1), 0u);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
