#include <gtest/gtest.h>

#include <cstdint>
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
      // Custom exponents: E or e, then an optional sign, then the minimum exponent digits.
      {9400, "0.###E+0", "9.4E+3"},
      {9400, "0.###E+000", "9.4E+003"},
      {9400, "0.###E0", "9.4E3"},
      {9400, "0.###E-0", "9.4E3"},
      {0.00094, "0.0e-00", "9.4e-04"},
      {0.00094, "0.0e+0", "9.4e-4"},
      {1234.5678, "00.00E+0", "12.35E+2"},
      {-9400, "0.#E+0", "-9.4E+3"},
      {0, "0.0E+0", "0.0E+0"},
      {5, "0E", "5E"},              // no zero after it: a literal
      {5, "0E+0 E+0", "5E+0 E+0"},  // only the first marker is the exponent
      // Per mille scales by 1000, as % does by 100.
      {0.0035, "0.0\u2030", "3.5\u2030"},
      {0.25, "#0\u2030", "250\u2030"},
      {1234567, "#,##0,K", "1,235K"},
      // The section is the one for the rounded value.
      {-0.001, "0.00;(0.00)", "0.00"},
      {0.001, "0.00;(0.00);zero", "zero"},
      {-0.001, "0.00;(0.00);zero", "zero"},
      {-0.4, "0.0;(0)", "0.0"},
      {0.4, "0;-0;zero", "zero"},
      {-1.5, "0.0;;zero", "-1.5"},  // an empty negative section: the first, with the sign
      {0, "#.##", ""},
      // G: the case of the letter is the case of the exponent; a decimal keeps its scale.
      {1234567.0, "g3", "1.23e+06"},
      {1234567.0, "G3", "1.23E+06"},
      {Decimal::Parse("1.50"), "G", "1.50"},
      {Decimal::Parse("1.50"), "g", "1.50"},
      {1.3000001f, "G", "1.3"},
      {1.3000001f, "R", "1.3000001"},
      // X writes a negative value in its own type's width.
      {int32_t{-1}, "X", "FFFFFFFF"},
      {int32_t{-255}, "X8", "FFFFFF01"},
      {int16_t{-2}, "x", "fffe"},
      {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
      // C: the invariant currency sign, negatives in parentheses.
      {1234.567, "C", "\u00a41,234.57"},
      {-1234.567, "C0", "(\u00a41,235)"},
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
      // A float: the general format with at most 7 significant digits.
      {1.3000001f, "", "1.3"},
      {1234567.9f, "", "1234568"},
      {16777216.0f, "", "1.677722E+07"},
      {3.4028235e38f, "", "3.402823E+38"},  // the exact value rounded, not its shortest text
      {1e7f, "", "1E+07"},
      {0.0001f, "", "0.0001"},
      {0.00001f, "", "1E-05"},
      // A double: exponent form only when the digits the value needs do not reach it.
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
  // Alignment counts characters, not UTF-8 bytes (a character beyond the basic plane is two).
  EXPECT_EQ(Formatter::Format("[{0,4}]", "\u00e9"), "[   \u00e9]");
  EXPECT_EQ(Formatter::Format("[{0,-3}]", "\u20ac"), "[\u20ac  ]");
  EXPECT_EQ(Formatter::Format("[{0,3}]", "\U0001F600"), "[ \U0001F600]");
  // Every kind of text and the integer limits, plain and aligned.
  const std::string owned = "owned";
  const char* none = nullptr;
  EXPECT_EQ(Formatter::Format("{0}|{1}|{2}|{3}|{4}|{5,3}", owned, std::string_view("view"), none,
                              std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max(), -7),
            "owned|view||-9223372036854775808|18446744073709551615| -7");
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
  EXPECT_EQ(Formatter::ToString(t, "r"), "Thu, 07 Mar 2024 14:05:09 GMT");
  EXPECT_EQ(Formatter::ToString(t, "R"), "Thu, 07 Mar 2024 14:05:09 GMT");
  EXPECT_EQ(Formatter::ToString(t, "U"), "Thursday, 07 March 2024 14:05:09");
  EXPECT_EQ(Formatter::ToString(t, "HH:mm:ss.FFF"), "14:05:09.25");
  EXPECT_EQ(Formatter::ToString(t, "ss.F"), "09.2");
  civil.nanosecond = 0;
  DateTime whole = *FromCivil(civil);
  EXPECT_EQ(Formatter::ToString(whole, "HH:mm:ss.FFF"), "14:05:09");  // no stray point
  EXPECT_EQ(Formatter::ToString(whole, "HH:mm:ss.fff"), "14:05:09.000");
  EXPECT_EQ(Formatter::ToString(whole, "yyyy g"), "2024 A.D.");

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
