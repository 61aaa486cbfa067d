#include <gtest/gtest.h>

#include <limits>

#include "framework/text/Formatter.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Text;

namespace {

struct Case {
  FormatArg value;
  const char* format;
  const char* expected;
};

TEST(FormatterTest, NumericFormatsTable) {
  const Case cases[] = {
      // Half away from zero, on the value as written.
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {1.005, "0.00", "1.01"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.5, "F0", "1"},
      {1.25, "F1", "1.3"},
      {1.24, "F1", "1.2"},
      {3, "F1", "3.0"},
      {-0.001, "0.00", "0.00"},  // rounds to zero: no sign
      // N: groups of three, 2 decimals by default.
      {1234567, "N0", "1,234,567"},
      {1234567.891, "N2", "1,234,567.89"},
      {1234.5, "N", "1,234.50"},
      {-1234.5, "N0", "-1,235"},
      {999.995, "N2", "1,000.00"},
      {0, "N0", "0"},
      // Custom digit placeholders.
      {2.5, "0.##", "2.5"},
      {2.0, "0.##", "2"},
      {2.456, "0.##", "2.46"},
      {0.5, "0.0#", "0.5"},
      {0.555, "0.0#", "0.56"},
      {10.0, "0.0#", "10.0"},
      {1.5, "0.00", "1.50"},
      {5, "00", "05"},
      {123, "00", "123"},
      {1234567, "#,##0", "1,234,567"},
      {12, "#,##0", "12"},
      {0, "#,##0", "0"},
      {0.5, "#.##", ".5"},
      {42, "0 tokens", "42 tokens"},
      {42, "'#'0", "#42"},
      {0.256, "0%", "26%"},
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);zero", "zero"},
      // D and G.
      {7, "D2", "07"},
      {-7, "D3", "-007"},
      {uint32_t{4294967295u}, "D", "4294967295"},
      {1234.5678, "G4", "1235"},
      {255, "X", "FF"},
      {Decimal::Parse("1.005"), "0.00", "1.01"},
      {Decimal::Parse("1234.5"), "N2", "1,234.50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Formatter::ToString(c.value, c.format), c.expected) << "format " << c.format;
  }
}

TEST(FormatterTest, PlainToStringIsShortestRoundTrip) {
  const Case cases[] = {
      {0.1, "", "0.1"},
      {1.0 / 3.0, "", "0.3333333333333333"},
      {100.0, "", "100"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {1e-5, "", "1E-05"},
      {0.0001, "", "0.0001"},
      {-0.0, "", "0"},
      {1.1f, "", "1.1"},
      // Exponent form only when the digits the value needs do not reach it.
      {16777216.0f, "", "16777216"},
      {1e7f, "", "1E+07"},
      {1234567890123456.0, "", "1234567890123456"},
      {1.2345678901234568e17, "", "1.2345678901234568E+17"},
      {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
      {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
      {true, "", "True"},
      {false, "", "False"},
      {int64_t{-9223372036854775807LL - 1}, "", "-9223372036854775808"},
      {uint64_t{18446744073709551615ULL}, "", "18446744073709551615"},
      {Decimal::Parse("1.50"), "", "1.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formatter::ToString(c.value, c.format), c.expected);
}

TEST(FormatterTest, CompositeFormat) {
  EXPECT_EQ(Formatter::Format("{0} of {1:0.##}", 3, 2.5), "3 of 2.5");
  EXPECT_EQ(Formatter::Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Formatter::Format("{0:N0} tokens", 1234567), "1,234,567 tokens");
  EXPECT_EQ(Formatter::Format("[{0,5}|{1,-4}]", 42, "ab"), "[   42|ab  ]");
  EXPECT_EQ(Formatter::Format("{{literal}} {0}", true), "{literal} True");
  EXPECT_EQ(Formatter::Format("no items"), "no items");
}

TEST(FormatterTest, MalformedCompositeThrowsFormatException) {
  for (const char* bad : {"{", "}", "{0", "{x}", "{0:N0", "{1}", "{0,}", "a } b"}) {
    EXPECT_THROW(Formatter::Format(bad, 1), FormatException) << bad;
  }
  EXPECT_THROW(Formatter::ToString(1.5, "D2"), FormatException);
  EXPECT_THROW(Formatter::ToString(1, "Q"), FormatException);
}

TEST(FormatterTest, DatesAndTimeSpans) {
  CivilTime civil;
  civil.year = 2024;
  civil.month = 3;
  civil.day = 7;
  civil.hour = 14;
  civil.minute = 5;
  civil.second = 9;
  civil.nanosecond = 250000000;
  DateTime t = *FromCivil(civil);
  EXPECT_EQ(Formatter::ToString(t, "u"), "2024-03-07 14:05:09Z");
  EXPECT_EQ(Formatter::ToString(t, "s"), "2024-03-07T14:05:09");
  EXPECT_EQ(Formatter::ToString(t, "o"), "2024-03-07T14:05:09.2500000Z");
  EXPECT_EQ(Formatter::ToString(t, "dd.MM.yyyy HH:mm"), "07.03.2024 14:05");
  EXPECT_EQ(Formatter::ToString(t, "ddd, MMM d h:mm tt"), "Thu, Mar 7 2:05 PM");
  EXPECT_EQ(Formatter::Format("{0:d}", t), "03/07/2024");

  using namespace std::chrono;
  TimeSpan span = hours(26) + minutes(3) + seconds(4) + milliseconds(500);
  EXPECT_EQ(Formatter::ToString(span, ""), "1.02:03:04.5000000");
  EXPECT_EQ(Formatter::ToString(span, "hh\\:mm\\:ss"), "02:03:04");
  EXPECT_EQ(Formatter::ToString(span, "d'd 'hh'h'"), "1d 02h");
  EXPECT_EQ(Formatter::ToString(-minutes(90), "c"), "-01:30:00");
  EXPECT_EQ(Formatter::ToString(seconds(65), "g"), "0:01:05");
  TimeSpanParts parts = SplitTimeSpan(span);
  EXPECT_EQ(parts.days, 1);
  EXPECT_EQ(parts.hours, 2);
  EXPECT_EQ(parts.milliseconds, 500);
}

}  // namespace
