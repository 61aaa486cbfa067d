/*
 * Pins down which texts the parser and the ISO 8601 date functions accept, and what value an
 * accepted text gives. Good texts are compared by value, while bad ones run through loops that
 * expect an empty optional and stream the text into the failure message. Strictness differs by
 * group: codes refuse blanks and signs, whereas the lenient numbers trim blanks and take one sign.
 * The date tests go both ways, from Unix seconds to text and back, out to the ends of the range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/text/DateTime.h"
#include "framework/text/Parser.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Text;

namespace {

// Results are compared as text because that shows the scale: 12.50 must keep its trailing zero,
// which a comparison of values could miss.
TEST(ParserTest, DecimalAmounts) {
  EXPECT_EQ(Parser::TryParseDecimal("12.50")->ToString(), "12.50");
  EXPECT_EQ(Parser::TryParseDecimal(" -3 ")->ToString(), "-3");
  EXPECT_EQ(Parser::TryParseDecimal(".5")->ToString(), "0.5");
  for (const char* bad : {"", " ", "1,000", "1.2.3", "1e5", "12a", "+", "--1", "1 000", "99999999999999999999"}) {
    EXPECT_FALSE(Parser::TryParseDecimal(bad).has_value()) << bad;
  }
}

TEST(ParserTest, UnsignedCodesRejectSignBlanksAndOverflow) {
  EXPECT_EQ(Parser::TryParseUInt32Code("0"), 0u);
  EXPECT_EQ(Parser::TryParseUInt32Code("004217"), 4217u);
  EXPECT_EQ(Parser::TryParseUInt32Code("4294967295"), 4294967295u);
  // 4294967296 is one above the largest 32-bit value, and the last text is too long even for 64
  // bits, so both must be refused instead of wrapping.
  for (const char* bad : {"", " ", "4294967296", "-1", "+1", " 12", "12 ", "1.0", "12a", "99999999999999999999999"}) {
    EXPECT_FALSE(Parser::TryParseUInt32Code(bad).has_value()) << bad;
  }
}

TEST(ParserTest, LenientNumbersAndBooleans) {
  EXPECT_EQ(Parser::TryParseInt64(" -42 "), -42);
  EXPECT_EQ(Parser::TryParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_FALSE(Parser::TryParseInt64("9223372036854775808").has_value());
  EXPECT_EQ(Parser::TryParseUInt64("+7"), 7u);
  EXPECT_FALSE(Parser::TryParseUInt64("-1").has_value());
  EXPECT_EQ(Parser::TryParseDouble("1.5e3"), 1500.0);
  EXPECT_EQ(Parser::TryParseDouble(" -0.25"), -0.25);
  // NaN is unequal to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(*Parser::TryParseDouble("NaN")));
  EXPECT_FALSE(Parser::TryParseDouble("1,5").has_value());
  EXPECT_FALSE(Parser::TryParseDouble("0x10").has_value());
  EXPECT_FALSE(Parser::TryParseDouble("+-5").has_value());
  EXPECT_FALSE(Parser::TryParseInt64("+-5").has_value());
  EXPECT_FALSE(Parser::TryParseUInt64("- 1").has_value());
  EXPECT_EQ(Parser::TryParseUInt64(" -0 "), 0u);
  EXPECT_EQ(Parser::TryParseBool(" TRUE "), true);
  EXPECT_EQ(Parser::TryParseBool("False"), false);
  EXPECT_FALSE(Parser::TryParseBool("1").has_value());
}

TEST(ParserTest, EmailAddresses) {
  for (const char* good : {"a@b.c", "john.doe+tag@mail.example.com", "x_y-z@sub-domain.org", "o'neil@host",
                           "user@[192.168.0.1]"}) {
    EXPECT_TRUE(Parser::IsValidEmail(good)) << good;
  }
  for (const char* bad : {"", "plain", "@host.com", "user@", "a..b@host.com", ".a@host.com", "a.@host.com",
                          "a b@host.com", "a@host..com", "a@-host.com", "a@host-.com", "Name <a@b.c>",
                          "a@b.c ", "../../etc@host", "a@[300.1.1.1]", "a@b@c.d"}) {
    EXPECT_FALSE(Parser::IsValidEmail(bad)) << bad;
  }
  // The part before the @ may hold 64 characters at most; 65 is the first length refused.
  EXPECT_FALSE(Parser::IsValidEmail(std::string(65, 'a') + "@host.com"));
}

TEST(DateTimeTest, IsoTextRoundTripAndZones) {
  DateTime t = DateTimeFromUnixSeconds(1709820309);
  EXPECT_EQ(ToIso8601(t), "2024-03-07T14:05:09Z");
  EXPECT_EQ(TryParseIso8601("2024-03-07T14:05:09Z"), t);
  EXPECT_EQ(TryParseIso8601("2024-03-07T16:05:09+02:00"), t);
  EXPECT_EQ(TryParseIso8601("2024-03-07 14:05:09"), t);
  auto fractional = TryParseIso8601("2024-03-07T14:05:09.25Z");
  ASSERT_TRUE(fractional);
  EXPECT_EQ(ToIso8601(*fractional), "2024-03-07T14:05:09.25Z");
  EXPECT_EQ(ToUnixSeconds(t), 1709820309);
  // The whole range a DateTime holds reads back, so a clamped far date in a cache
  // file does not make the file unreadable.
  for (int64_t seconds : {INT64_MAX, INT64_MIN, int64_t{-9223372036}, int64_t{0}}) {
    const DateTime edge = DateTimeFromUnixSeconds(seconds);
    EXPECT_EQ(TryParseIso8601(ToIso8601(edge)), edge) << ToIso8601(edge);
  }
  EXPECT_EQ(ToIso8601(DateTimeFromUnixSeconds(INT64_MAX)), "2262-04-11T23:47:16Z");
  EXPECT_TRUE(TryParseIso8601("1677-09-21T00:12:44Z").has_value());
  // The range is checked after the zone offset is applied. 23:47:16 at -14:00 lies 14 hours past
  // the upper end in UTC, and 00:12:43 at +00:01 becomes 00:11:43, below the lower end of
  // 00:12:44.
  for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-13-01", "9999-01-01T00:00:00Z", "2024-03-07T25:00:00Z",
                          "2024-03-07T14:05:09Zjunk", "yesterday", "2262-04-11T23:47:16-14:00",
                          "1677-09-21T00:12:43+00:01", "0000-01-01T00:00:00Z"}) {
    EXPECT_FALSE(TryParseIso8601(bad).has_value()) << bad;
  }
}

}  // namespace
