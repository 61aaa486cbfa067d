/*
 * Checks a decimal number kept as 64-bit units and a scale: the scale survives printing but does
 * not affect comparison, cents round half away from zero, and a result that does not fit throws.
 */
#include <gtest/gtest.h>

#include "framework/text/Decimal.h"

using Vornek::Framework::Decimal;

namespace {

TEST(DecimalTest, KeepsScaleAndComparesByValue) {
  EXPECT_EQ(Decimal::Parse("1.50").ToString(), "1.50");
  EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
  EXPECT_LT(Decimal::Parse("0.99"), Decimal::Parse("1"));
  EXPECT_GT(Decimal::Parse("-0.5"), Decimal::Parse("-0.51"));
  // The sum takes the larger scale, three places here.
  EXPECT_EQ((Decimal::Parse("1.50") + Decimal::Parse("2.255")).ToString(), "3.755");
  EXPECT_EQ((Decimal::Parse("19.99") * Decimal::FromInt(3)).ToString(), "59.97");
  EXPECT_EQ(Decimal::Parse("-0.05").ToString(), "-0.05");
}

TEST(DecimalTest, CentsWithoutBinaryError) {
  // 0.29 * 100 as a double is 28.999999999999996.
  EXPECT_EQ(Decimal::Parse("0.29").ToCents(), 29);
  EXPECT_EQ(Decimal::FromDouble(0.29).ToCents(), 29);
  EXPECT_EQ(Decimal::FromDouble(4.35).ToCents(), 435);
  EXPECT_EQ(Decimal::Parse("1.005").ToCents(), 101);
  // -100.5 cents go to -101, away from zero, not up to -100.
  EXPECT_EQ(Decimal::Parse("-1.005").ToCents(), -101);
  EXPECT_EQ(Decimal::FromCents(1999).ToString(), "19.99");
  EXPECT_EQ(Decimal::Parse("2.345").Round(2).ToString(), "2.35");
}

TEST(DecimalTest, OverflowIsReportedNotWrapped) {
  Decimal big = Decimal::FromInt(INT64_MAX);
  EXPECT_THROW(big + Decimal::FromInt(1), std::overflow_error);
  EXPECT_THROW(big * Decimal::FromInt(2), std::overflow_error);
  // The value itself fits; multiplied by 100 for cents it does not.
  EXPECT_THROW(Decimal::FromUnits(INT64_MAX, 0).ToCents(), std::overflow_error);
  EXPECT_THROW(Decimal::Parse("abc"), std::invalid_argument);
  // One above INT64_MAX; with a minus sign the same digits are exactly INT64_MIN and fit.
  EXPECT_FALSE(Decimal::TryParse("9223372036854775808").has_value());
  EXPECT_EQ(Decimal::TryParse("-9223372036854775808")->Units(), INT64_MIN);
}

}  // namespace
