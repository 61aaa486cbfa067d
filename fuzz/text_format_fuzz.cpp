// Feeds arbitrary composite format strings (as a translation could hold them) and
// arbitrary single format strings to the formatter, over numbers, a decimal, a date
// and a time span. A bad format may raise FormatException; nothing may crash.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/Formatter.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  double number = 0;
  std::memcpy(&number, data, sizeof number);
  std::string_view format(reinterpret_cast<const char*>(data + 8), size - 8);
  const std::vector<FormatArg> args = {
      FormatArg(number),
      FormatArg(static_cast<int64_t>(number == number && number > -9e18 && number < 9e18 ? number : 0)),
      FormatArg(static_cast<float>(number == number && number < 1e38 && number > -1e38 ? number : 0)),
      FormatArg(Decimal::FromUnits(static_cast<int64_t>(data[0]) * 1000003 - 77, data[1] % 19)),
      FormatArg(DateTimeFromUnixSeconds(static_cast<int64_t>(data[2]) * 86400 * 365)),
      FormatArg(std::chrono::milliseconds(static_cast<int64_t>(data[3]) * 3600123 - 200000000)),
      FormatArg(uint64_t{18446744073709551615ULL}),
  };
  try {
    (void)Formatter::FormatList(format, args);
  } catch (const FormatException&) {
  }
  for (const auto& arg : args) {
    try {
      (void)Formatter::ToString(arg, format.substr(0, 64));
    } catch (const FormatException&) {
    }
  }
  return 0;
}
