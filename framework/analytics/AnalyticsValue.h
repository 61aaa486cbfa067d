#pragma once
// AnalyticsValue: one value of an analytics event or user property. Keeps the kinds the
// app puts into events apart (an unsigned count, a signed code, a double, a float, a price
// decimal, a flag, a text, a text list, and the lists and objects a server event carries),
// because the providers see them differently. ToString() is the text a provider is sent
// when it takes texts: "True"/"False", a decimal with its own scale, floats and doubles in
// their shortest round-trip form, an empty text for null, lists and objects as compact JSON.
//
//   AnalyticsDictionary data{{"score", 12u}, {"local_price", Decimal::Parse("4.99")}};
//   data.Set("first_launch", true);          // data.At("first_launch").ToString() == "True"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/text/Decimal.h"
#include "rx/OrderedDictionary.h"

namespace Vornek::Framework::Analytics {

class AnalyticsValue;
// An event's or the user properties' values, in insertion order.
using AnalyticsDictionary = ::Rx::OrderedDictionary<std::string, AnalyticsValue>;
using AnalyticsList = std::vector<AnalyticsValue>;

// A value of a type the framework does not know (a store's purchase record): carried as it
// is; providers that take texts get ToString().
class IAnalyticsObject {
 public:
  virtual ~IAnalyticsObject() = default;
  virtual std::string ToString() const = 0;
};

class AnalyticsValue {
 public:
  enum class Kind { Null, Bool, Int32, UInt32, Int64, UInt64, Double, Float, Decimal, String, StringList, List, Dictionary, Object };

  AnalyticsValue() = default;
  AnalyticsValue(std::nullptr_t) {}
  AnalyticsValue(bool value) : _value(value) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T> && sizeof(T) <= 4)
  AnalyticsValue(T value) : _value(static_cast<int32_t>(value)) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T> && sizeof(T) <= 4)
  AnalyticsValue(T value) : _value(static_cast<uint32_t>(value)) {}
  template <class T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8)
  AnalyticsValue(T value) : _value(static_cast<int64_t>(value)) {}
  template <class T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8)
  AnalyticsValue(T value) : _value(static_cast<uint64_t>(value)) {}
  AnalyticsValue(double value) : _value(value) {}
  AnalyticsValue(float value) : _value(value) {}
  AnalyticsValue(Decimal value) : _value(value) {}
  AnalyticsValue(std::string value) : _value(std::move(value)) {}
  AnalyticsValue(std::string_view value) : _value(std::string(value)) {}
  // A null pointer is the null value, as a missing text is in the app's events.
  AnalyticsValue(const char* value);
  AnalyticsValue(std::vector<std::string> value) : _value(std::move(value)) {}
  // Nested lists and objects are immutable once wrapped: copies share them safely.
  AnalyticsValue(AnalyticsList value);
  AnalyticsValue(AnalyticsDictionary value);
  AnalyticsValue(std::shared_ptr<const IAnalyticsObject> value);

  Kind GetKind() const { return static_cast<Kind>(_value.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // The held value when it is of kind T, else null. T is one of bool, int32_t, uint32_t,
  // int64_t, uint64_t, double, float, Decimal, std::string, std::vector<std::string>.
  template <class T>
  const T* TryGet() const { return std::get_if<T>(&_value); }
  const AnalyticsList* TryGetList() const;
  const AnalyticsDictionary* TryGetDictionary() const;
  const std::shared_ptr<const IAnalyticsObject>* TryGetObject() const;

  // The invariant text form (see the header comment).
  std::string ToString() const;

  // Same kind and equal value (an int32 5 is not a uint32 5, as boxed values compare);
  // decimals by value (1.5 == 1.50), nested lists and objects by content.
  friend bool operator==(const AnalyticsValue& a, const AnalyticsValue& b);

 private:
  using Value = std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, double, float, Decimal,
                             std::string, std::vector<std::string>, std::shared_ptr<const AnalyticsList>,
                             std::shared_ptr<const AnalyticsDictionary>, std::shared_ptr<const IAnalyticsObject>>;
  Value _value;
};

// The text form of a dictionary entry's value; the empty string when the key is absent.
std::string ToString(const AnalyticsDictionary& data, const std::string& key);

// The dictionary as a compact JSON object, in its order: numbers as numbers (a decimal or
// float by its shortest text), null as null, nested lists and objects as JSON.
std::string ToJsonText(const AnalyticsDictionary& data);

}  // namespace Vornek::Framework::Analytics
