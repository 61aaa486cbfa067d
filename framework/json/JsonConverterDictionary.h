// Dictionary converters whose keys are numbers written as text: {"1": ..., "2": ...}.
// Reading fills an existing dictionary, populating the values already present.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/json/JsonConverterBase.h"
#include "rx/OrderedDictionary.h"

namespace Vornek::Framework::Json {

// Derived classes supply the key conversions; the walk over the entries is shared. Reading merges:
// with keys 1 and 2 present and "2" and "3" in the input, 1 is kept, 2 is populated and 3 is
// added.
template <class TKey, class TValue>
class JsonConverterDictionaryBase : public JsonConverterBase<::Rx::OrderedDictionary<TKey, TValue>> {
 public:
  using Dictionary = ::Rx::OrderedDictionary<TKey, TValue>;
  using JsonConverterBase<Dictionary>::JsonConverterBase;

  void ReadJson(const JsonValue& in, Dictionary& target, JsonReader& reader) const override {
    // Logged, not thrown, so the surrounding read goes on with target as it was.
    if (!in.is_object()) {
      // A null, too, leaves an empty dictionary rather than none.
      detail::LogConverterError(this->LogMsg("reader.TokenType != JsonToken.StartObject! returning default"));
      return;
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
      TKey key = KeyFromString(it.key());
      // A null resets the entry to a default value without calling the reader, whose record
      // adapter would refuse a null.
      if (it.value().is_null()) {
        target.Set(key, TValue{});
        continue;
      }
      TValue* existing = target.Find(key);
      if (existing) {
        reader.ReadMember(it.value(), *existing, it.key());
      } else {
        // Read into a local first, so a read that throws adds no half-filled entry. An existing
        // value is filled in place instead.
        TValue value{};
        reader.ReadMember(it.value(), value, it.key());
        target.Set(key, std::move(value));
      }
    }
  }

 protected:
  void WriteJsonValue(const Dictionary& dictionary, JsonValue& out, JsonWriter& writer) const override {
    // Assigned before the loop so that an empty dictionary is written as {} and not null.
    out = JsonValue::object();
    for (const auto& [key, value] : dictionary) out[KeyToString(key)] = writer.Write(value);
  }
  // Must undo KeyToString, or a written dictionary would not read back under the same keys.
  virtual TKey KeyFromString(const std::string& text) const = 0;
  virtual std::string KeyToString(const TKey& key) const = 0;
};

namespace detail {
// std::invalid_argument ("Input string was not in a correct format.") or
// std::out_of_range, as the platform's number parsing fails.
int32_t ParseInt32Key(const std::string& text);
uint64_t ParseUInt64Key(const std::string& text);
}  // namespace detail

// CanConvert compares exact types, so the settings need one instance for each value type T.
template <class T>
class JsonConverterDictionaryIntKey : public JsonConverterDictionaryBase<int32_t, T> {
 public:
  JsonConverterDictionaryIntKey() : JsonConverterDictionaryBase<int32_t, T>("JsonConverterDictionaryIntKey") {}

 protected:
  int32_t KeyFromString(const std::string& text) const override { return detail::ParseInt32Key(text); }
  std::string KeyToString(const int32_t& key) const override { return std::to_string(key); }
};

// For keys beyond int32, such as 4294967296, which ParseInt32Key could not return.
template <class T>
class JsonConverterDictionaryUlongKey : public JsonConverterDictionaryBase<uint64_t, T> {
 public:
  JsonConverterDictionaryUlongKey() : JsonConverterDictionaryBase<uint64_t, T>("JsonConverterDictionaryUlongKey") {}

 protected:
  uint64_t KeyFromString(const std::string& text) const override { return detail::ParseUInt64Key(text); }
  std::string KeyToString(const uint64_t& key) const override { return std::to_string(key); }
};

}  // namespace Vornek::Framework::Json
