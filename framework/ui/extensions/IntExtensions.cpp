/*
 * Turns integers into short display texts, each function depending on its argument alone.
 */
#include "framework/ui/extensions/IntExtensions.h"

#include <cstdlib>

#include "framework/text/Formatter.h"

namespace Vornek::Framework::Extensions::IntExtensions {

std::string ToShortFormat(int32_t value) {
  // Widened first: the absolute value of INT32_MIN does not fit an int32.
  if (std::llabs(static_cast<long long>(value)) < 1000) return std::to_string(value);
  // There is no step above thousands: 1000000 gives "1000.0K".
  return Text::Formatter::ToString(static_cast<double>(value) / 1000.0, "F1") + "K";
}

std::string ToOrdinal(uint32_t value) {
  const char* suffix = "th";
  const uint32_t lastTwo = value % 100;
  // 112 leaves 12 and keeps "th" although its last digit is 2; 22 reaches the switch and gets
  // "nd".
  if (lastTwo < 11 || lastTwo > 13) {
    switch (value % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(value) + suffix;
}

}  // namespace Vornek::Framework::Extensions::IntExtensions
