/*
 * Converts dictionary entries by way of their text, so a number stored as a string reads like a
 * stored number.
 */
#include "framework/analytics/DictionaryConvertExtensions.h"

#include <limits>

#include "framework/text/Parser.h"

namespace Vornek::Framework::Analytics::DictionaryConvertExtensions {

std::string AsString(const AnalyticsDictionary& data, const std::string& key) { return ToString(data, key); }

int32_t AsInt(const AnalyticsDictionary& data, const std::string& key) {
  // Parsed as 64 bits and then range-checked, so 3000000000 gives 0 instead of wrapping to a
  // negative int.
  const auto value = Text::Parser::TryParseInt64(ToString(data, key));
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(*value);
}

double AsDouble(const AnalyticsDictionary& data, const std::string& key) {
  return Text::Parser::TryParseDouble(ToString(data, key)).value_or(0.0);
}

}  // namespace Vornek::Framework::Analytics::DictionaryConvertExtensions
