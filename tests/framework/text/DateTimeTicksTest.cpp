// Ticks (100 ns since 0001-01-01) to and from the app's UTC time points: the known
// anchors, sub-second precision, and values a DateTime cannot hold.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "framework/text/DateTime.h"

using namespace Vornek::Framework;

namespace {

TEST(DateTimeTicks, AnchorsAndRoundTrip) {
  struct Case {
    int64_t unixSeconds;
    int64_t ticks;
  };
  for (const Case c : {Case{0, 621355968000000000LL}, Case{946684800, 630822816000000000LL},
                       Case{-86400, 621355104000000000LL}}) {
    const DateTime time = DateTimeFromUnixSeconds(c.unixSeconds);
    EXPECT_EQ(ToTicks(time), c.ticks) << c.unixSeconds;
    EXPECT_EQ(DateTimeFromTicks(c.ticks), time) << c.unixSeconds;
  }
  const DateTime precise = DateTimeFromUnixSeconds(1700000000) + std::chrono::microseconds(1234567);
  EXPECT_EQ(ToTicks(precise) % 10000000, 2345670);
  EXPECT_EQ(DateTimeFromTicks(ToTicks(precise)), precise);
}

TEST(DateTimeTicks, OutOfRangeIsClampedNotWrapped) {
  // Year 1 and year 9999 lie outside a DateTime's range: the nearest end, never a wrap.
  EXPECT_LT(DateTimeFromTicks(0), DateTimeFromUnixSeconds(-5000000000LL));
  EXPECT_GT(DateTimeFromTicks(3155378975999999999LL), DateTimeFromUnixSeconds(9000000000LL));
  EXPECT_LT(DateTimeFromTicks(std::numeric_limits<int64_t>::min()), DateTimeFromTicks(0) + std::chrono::seconds(1));
  EXPECT_GT(DateTimeFromTicks(std::numeric_limits<int64_t>::max()), DateTimeFromUnixSeconds(9000000000LL));
}

}  // namespace
