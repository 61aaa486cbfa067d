// Internal to the formatter: the per-type format routines.
#pragma once

#include <string>
#include <string_view>

#include "framework/text/DateTime.h"

namespace Vornek::Framework::Text::detail {

// A number as decimal digits: value = 0.<digits> * 10^intDigits, sign apart.
// No leading or trailing zeros in `digits`; zero has no digits.
struct Digits {
  bool negative = false;
  std::string digits;
  int intDigits = 0;
  bool isInteger = false;  // came from an integer type (D and X apply)
  bool isFloat = false;    // single precision: G gives 7 digits before exponent form
};

Digits FromDouble(double value);
Digits FromFloat(float value);
// The float's exact value rounded to `significant` digits (its default text: 7).
Digits FromFloatSignificant(float value, int significant);
Digits FromSigned(long long value);
Digits FromUnsigned(unsigned long long value);
Digits FromDecimalText(std::string_view text);  // "-12.50"

std::string FormatNumber(const Digits& number, std::string_view format, unsigned long long rawUnsigned,
                         bool haveRaw);
std::string FormatDateTime(DateTime time, std::string_view format);
std::string FormatTimeSpan(TimeSpan span, std::string_view format);

}  // namespace Vornek::Framework::Text::detail
