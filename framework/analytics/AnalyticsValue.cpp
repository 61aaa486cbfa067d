/*
 * Builds, reads, compares and prints the variant value that analytics fields are made of. ToJson
 * and ToString call each other: ToJson takes the digits of non-integer numbers from ToString,
 * while ToString prints lists and dictionaries through ToJson. This ends because the two hand over
 * different kinds. Lists and dictionaries sit behind shared pointers to const, so copies of a
 * value share one container that is not changed.
 */
#include "framework/analytics/AnalyticsValue.h"

#include <nlohmann/json.hpp>

#include "framework/text/Formatter.h"

namespace Vornek::Framework::Analytics {
namespace {

using Json = nlohmann::ordered_json;

// Numbers keep their shortest text: a float 0.1 is 0.1, not 0.100000001490116.
Json NumberJson(const std::string& text) { return Json::parse(text, nullptr, false); }

Json ToJson(const AnalyticsValue& value) {
  using Kind = AnalyticsValue::Kind;
  switch (value.GetKind()) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return *value.TryGet<bool>();
    case Kind::Int32: return *value.TryGet<int32_t>();
    case Kind::UInt32: return *value.TryGet<uint32_t>();
    case Kind::Int64: return *value.TryGet<int64_t>();
    case Kind::UInt64: return *value.TryGet<uint64_t>();
    case Kind::Double:
    case Kind::Float:
    case Kind::Decimal: {
      // The parse runs with exceptions off, so text that is no JSON number comes back as a
      // discarded node, and the value is then sent as a string.
      Json number = NumberJson(value.ToString());
      // NaN and infinities have no JSON number.
      return number.is_discarded() ? Json(value.ToString()) : number;
    }
    case Kind::String: return *value.TryGet<std::string>();
    case Kind::StringList: return *value.TryGet<std::vector<std::string>>();
    case Kind::List: {
      Json array = Json::array();
      for (const auto& item : *value.TryGetList()) array.push_back(ToJson(item));
      return array;
    }
    case Kind::Dictionary: {
      Json object = Json::object();
      // The object type keeps insertion order, so keys appear in the order the dictionary yields
      // them.
      for (const auto& [key, item] : *value.TryGetDictionary()) object[key] = ToJson(item);
      return object;
    }
    case Kind::Object: return (*value.TryGetObject())->ToString();
  }
  return nullptr;
}

}  // namespace

// A null pointer leaves the value Null, as building a std::string from it would be undefined.
AnalyticsValue::AnalyticsValue(const char* value) {
  if (value) _value = std::string(value);
}

AnalyticsValue::AnalyticsValue(AnalyticsList value)
    : _value(std::make_shared<const AnalyticsList>(std::move(value))) {}

AnalyticsValue::AnalyticsValue(AnalyticsDictionary value)
    : _value(std::make_shared<const AnalyticsDictionary>(std::move(value))) {}

// A null pointer gives Null here too, so the Object branches can dereference the pointer without a
// check.
AnalyticsValue::AnalyticsValue(std::shared_ptr<const IAnalyticsObject> value) {
  if (value) _value = std::move(value);
}

// The result is null for any other kind. The pointer is borrowed: it holds only while this value
// or a copy of it keeps the list alive.
const AnalyticsList* AnalyticsValue::TryGetList() const {
  auto* list = std::get_if<std::shared_ptr<const AnalyticsList>>(&_value);
  return list ? list->get() : nullptr;
}

const AnalyticsDictionary* AnalyticsValue::TryGetDictionary() const {
  auto* dictionary = std::get_if<std::shared_ptr<const AnalyticsDictionary>>(&_value);
  return dictionary ? dictionary->get() : nullptr;
}

// Points at the stored shared_ptr and not at the object, so a caller can copy it to keep the
// object alive.
const std::shared_ptr<const IAnalyticsObject>* AnalyticsValue::TryGetObject() const {
  return std::get_if<std::shared_ptr<const IAnalyticsObject>>(&_value);
}

std::string AnalyticsValue::ToString() const {
  using Text::Formatter;
  switch (GetKind()) {
    case Kind::Null: return {};
    case Kind::Bool: return Formatter::ToString(*TryGet<bool>());
    case Kind::Int32: return Formatter::ToString(*TryGet<int32_t>());
    case Kind::UInt32: return Formatter::ToString(*TryGet<uint32_t>());
    case Kind::Int64: return Formatter::ToString(*TryGet<int64_t>());
    case Kind::UInt64: return Formatter::ToString(*TryGet<uint64_t>());
    case Kind::Double: return Formatter::ToString(*TryGet<double>());
    case Kind::Float: return Formatter::ToString(*TryGet<float>());
    case Kind::Decimal: return TryGet<Decimal>()->ToString();
    case Kind::String: return *TryGet<std::string>();
    case Kind::StringList:
    case Kind::List:
    // Text that is plain on its own is quoted and escaped inside a container: the string a prints
    // as a, but a list holding it prints as ["a"].
    case Kind::Dictionary: return ToJson(*this).dump();
    case Kind::Object: return (*TryGetObject())->ToString();
  }
  return {};
}

// Kinds must match first, so an Int32 5 and an Int64 5 are unequal. Lists and dictionaries are
// then compared by content; comparing the variants directly would compare their pointers, and two
// equal lists built separately would differ.
bool operator==(const AnalyticsValue& a, const AnalyticsValue& b) {
  if (a.GetKind() != b.GetKind()) return false;
  if (const auto* list = a.TryGetList()) return *list == *b.TryGetList();
  if (const auto* dictionary = a.TryGetDictionary()) return *dictionary == *b.TryGetDictionary();
  return a._value == b._value;  // objects compare by identity
}

std::string ToJsonText(const AnalyticsDictionary& data) {
  // Starting from an empty object makes a dictionary without entries come out as {} and not as
  // null.
  Json object = Json::object();
  for (const auto& [key, item] : data) object[key] = ToJson(item);
  return object.dump();
}

// An absent key and a Null value both give empty text, so callers cannot tell them apart here.
std::string ToString(const AnalyticsDictionary& data, const std::string& key) {
  const AnalyticsValue* value = data.Find(key);
  return value ? value->ToString() : std::string();
}

}  // namespace Vornek::Framework::Analytics
