#pragma once
// Reading an event dictionary's values by their text form, with 0 or the empty string
// for an absent key or a text that does not parse.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/analytics/AnalyticsValue.h"

namespace Vornek::Framework::Analytics::DictionaryConvertExtensions {

std::string AsString(const AnalyticsDictionary& data, const std::string& key);
int32_t AsInt(const AnalyticsDictionary& data, const std::string& key);
double AsDouble(const AnalyticsDictionary& data, const std::string& key);

// The value when it is a purchase record of type T (a store's purchase-event record
// carried as an object value); null when absent, null or of another type.
template <class T>
std::shared_ptr<const T> AsPurchaseEventArgs(const AnalyticsDictionary& data, const std::string& key) {
  const AnalyticsValue* value = data.Find(key);
  if (!value) return nullptr;
  const auto* object = value->TryGetObject();
  return object ? std::dynamic_pointer_cast<const T>(*object) : nullptr;
}

}  // namespace Vornek::Framework::Analytics::DictionaryConvertExtensions
