// The two-way mapping between C++ values and JSON trees, driven by the field lists
// of JsonFields.h and by the settings of one call. Reads fill the target in place
// (nested records and dictionaries are populated, arrays replaced), accept what the
// app's original serializer accepted (numbers in strings, 1/0 for booleans, a
// case-insensitive key when the exact one is missing; unknown keys ignored) and fail
// with JsonSerializationException where a value cannot be right (a negative or
// too-large unsigned, a string where an object belongs).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/json/IJsonConverter.h"
#include "framework/json/JsonFields.h"
#include "framework/json/JsonSerializationException.h"
#include "framework/json/JsonText.h"
#include "framework/json/SerializerSettings.h"
#include "framework/text/Ascii.h"

namespace Vornek::Framework::Json {

using Serialization::JsonSerializationException;
using Serialization::SerializerSettings;

// Specialised per type (or family of types); the built-in ones follow below, the
// foreign types' ones are in JsonForeignTypes.h.
template <class T>
struct JsonAdapter;

class JsonWriter {
 public:
  explicit JsonWriter(const SerializerSettings& settings) : _settings(settings) {}
  const SerializerSettings& Settings() const { return _settings; }

  template <class T>
  JsonValue Write(const T& value) {
    if (const IJsonConverter* converter = FindConverter(typeid(T))) {
      JsonValue out;
      converter->WriteAny(out, &value, typeid(T), *this);
      return out;
    }
    return JsonAdapter<T>::Write(value, *this);
  }

 private:
  const IJsonConverter* FindConverter(std::type_index type) const;
  const SerializerSettings& _settings;
};

class JsonReader {
 public:
  explicit JsonReader(const SerializerSettings& settings) : _settings(settings) {}
  const SerializerSettings& Settings() const { return _settings; }

  template <class T>
  void Read(const JsonValue& node, T& target) {
    if (const IJsonConverter* converter = FindConverter(typeid(T))) {
      converter->ReadAny(node, &target, typeid(T), *this);
      return;
    }
    JsonAdapter<T>::Read(node, target, *this);
  }
  // `name` must outlive the read (a wire name or a key of the tree being read).
  template <class T>
  void ReadMember(const JsonValue& node, T& target, std::string_view name) {
    Scope scope(*this, Segment{name, 0});
    Read(node, target);
  }
  template <class T>
  void ReadItem(const JsonValue& node, T& target, size_t index) {
    Scope scope(*this, Segment{{}, index + 1});
    Read(node, target);
  }

  // The path of the value being read, as "rounds[1].entry_cost"; composed only when asked
  // (an error), so a read that succeeds builds no text.
  std::string Path() const;
  [[noreturn]] void Fail(const std::string& message) const;
  // "Error converting value -1 to type 'uint32'."
  [[noreturn]] void FailConvert(const JsonValue& node, std::string_view typeName) const;

 private:
  struct Segment {
    std::string_view name;  // a member's name
    size_t item;            // an array item's index + 1; 0 for a member
  };
  class Scope {
   public:
    Scope(JsonReader& reader, Segment segment) : _reader(reader) { reader._segments.push_back(segment); }
    ~Scope() { _reader._segments.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    JsonReader& _reader;
  };

  const IJsonConverter* FindConverter(std::type_index type) const;
  const SerializerSettings& _settings;
  std::vector<Segment> _segments;
};

namespace detail {

// The member named `key`: the exact name first, else the first name equal but for ASCII
// case; null when neither is there. Members usually come in the record's field order, so
// the one at `cursor` is tried first and an exact hit moves the cursor past it.
const JsonValue* FindMember(const JsonValue::object_t& members, std::string_view key, size_t& cursor);

// A record's member names as each naming strategy writes them, computed once per type.
template <class T>
const std::vector<std::string>& WireNamesOf(Serialization::NamingStrategy strategy) {
  static const auto names = [] {
    std::array<std::vector<std::string>, 2> out;
    for (auto naming : {Serialization::NamingStrategy::None, Serialization::NamingStrategy::SnakeCase}) {
      const Serialization::ContractResolver resolver{naming, false};
      std::apply([&](const auto&... field) { (out[static_cast<size_t>(naming)].push_back(
                                                 resolver.ResolvePropertyName(field.name, field.wireName)), ...); },
                 FieldsOf<T>());
    }
    return out;
  }();
  return names[static_cast<size_t>(strategy)];
}

std::optional<int64_t> SignedFromString(std::string_view text);
std::optional<uint64_t> UnsignedFromString(std::string_view text);
std::optional<double> DoubleFromString(std::string_view text);
std::optional<bool> BoolFromString(std::string_view text);
std::string NumberToString(double value);

template <class T>
constexpr const char* IntegerTypeName() {
  constexpr bool isSigned = std::is_signed_v<T>;
  switch (sizeof(T)) {
    case 1: return isSigned ? "int8" : "uint8";
    case 2: return isSigned ? "int16" : "uint16";
    case 4: return isSigned ? "int32" : "uint32";
    default: return isSigned ? "int64" : "uint64";
  }
}

template <class T>
T ReadInteger(const JsonValue& node, JsonReader& reader) {
  constexpr const char* name = IntegerTypeName<T>();
  switch (node.type()) {
    case JsonValue::value_t::number_integer: {
      auto v = node.get<int64_t>();
      if (!std::in_range<T>(v)) reader.FailConvert(node, name);
      return static_cast<T>(v);
    }
    case JsonValue::value_t::number_unsigned: {
      auto v = node.get<uint64_t>();
      if (!std::in_range<T>(v)) reader.FailConvert(node, name);
      return static_cast<T>(v);
    }
    case JsonValue::value_t::number_float: {
      // Whole numbers written with a fraction or exponent (5.0, 1e3) are accepted.
      double d = node.get<double>();
      const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
      const double low = std::is_signed_v<T> ? -limit : 0.0;
      if (!std::isfinite(d) || d != std::trunc(d) || d < low || d >= limit) reader.FailConvert(node, name);
      return static_cast<T>(d);
    }
    case JsonValue::value_t::string: {
      const auto& text = node.get_ref<const std::string&>();
      if constexpr (std::is_signed_v<T>) {
        auto v = SignedFromString(text);
        if (!v || !std::in_range<T>(*v)) reader.FailConvert(node, name);
        return static_cast<T>(*v);
      } else {
        auto v = UnsignedFromString(text);
        if (!v || !std::in_range<T>(*v)) reader.FailConvert(node, name);
        return static_cast<T>(*v);
      }
    }
    default:
      reader.FailConvert(node, name);
  }
}

double ReadDouble(const JsonValue& node, JsonReader& reader, std::string_view typeName);
JsonValue WriteDouble(double value);

// Dictionary keys as text and back.
template <class K>
struct KeyText;

template <>
struct KeyText<std::string> {
  static std::string ToText(const std::string& key) { return key; }
  static std::string FromText(const std::string& text, JsonReader&) { return text; }
};

template <class K>
  requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct KeyText<K> {
  static std::string ToText(K key) { return std::to_string(key); }
  static K FromText(const std::string& text, JsonReader& reader) {
    JsonValue asString = text;
    return ReadInteger<K>(asString, reader);
  }
};

// Uniform access to the dictionary types.
template <class M>
struct MapOps;

template <class K, class V, class C, class A>
struct MapOps<std::map<K, V, C, A>> {
  using Key = K;
  using Value = V;
  static void Clear(std::map<K, V, C, A>& m) { m.clear(); }
  static void Set(std::map<K, V, C, A>& m, K key, V value) { m.insert_or_assign(std::move(key), std::move(value)); }
};

template <class M>
struct DictionaryAdapter {
  using K = typename MapOps<M>::Key;
  using V = typename MapOps<M>::Value;

  static JsonValue Write(const M& map, JsonWriter& writer) {
    JsonValue out = JsonValue::object();
    const auto& resolver = writer.Settings().contractResolver;
    for (const auto& [key, value] : map) out[resolver.ResolveDictionaryKey(KeyText<K>::ToText(key))] = writer.Write(value);
    return out;
  }
  static void Read(const JsonValue& node, M& map, JsonReader& reader) {
    if (node.is_null()) {
      MapOps<M>::Clear(map);
      return;
    }
    if (!node.is_object()) reader.FailConvert(node, "dictionary");
    for (auto it = node.begin(); it != node.end(); ++it) {
      K key = KeyText<K>::FromText(it.key(), reader);
      V value{};
      reader.ReadMember(it.value(), value, it.key());
      MapOps<M>::Set(map, std::move(key), std::move(value));
    }
  }
};

}  // namespace detail

// ---- built-in adapters ----------------------------------------------------------

template <>
struct JsonAdapter<bool> {
  static JsonValue Write(bool value, JsonWriter&) { return value; }
  static void Read(const JsonValue& node, bool& target, JsonReader& reader);
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonAdapter<T> {
  static JsonValue Write(T value, JsonWriter&) {
    if constexpr (std::is_signed_v<T>)
      return static_cast<int64_t>(value);
    else
      return static_cast<uint64_t>(value);
  }
  static void Read(const JsonValue& node, T& target, JsonReader& reader) {
    target = detail::ReadInteger<T>(node, reader);
  }
};

template <>
struct JsonAdapter<double> {
  static JsonValue Write(double value, JsonWriter&) { return detail::WriteDouble(value); }
  static void Read(const JsonValue& node, double& target, JsonReader& reader) {
    target = detail::ReadDouble(node, reader, "double");
  }
};

template <>
struct JsonAdapter<float> {
  static JsonValue Write(float value, JsonWriter&) { return detail::WriteDouble(WidenFloat(value)); }
  static void Read(const JsonValue& node, float& target, JsonReader& reader);
};

template <>
struct JsonAdapter<std::string> {
  static JsonValue Write(const std::string& value, JsonWriter&) { return value; }
  // JSON null reads as the empty string: strings here have no null.
  static void Read(const JsonValue& node, std::string& target, JsonReader& reader);
};

template <class E>
  requires std::is_enum_v<E>
struct JsonAdapter<E> {
  using U = std::underlying_type_t<E>;

  static const char* NameOf(E value) {
    if constexpr (JsonMappedEnum<E>) {
      for (const auto& entry : EnumNamesOf<E>())
        if (entry.value == value) return entry.name;
    }
    return nullptr;
  }
  static JsonValue Write(E value, JsonWriter& writer) {
    if (writer.Settings().enumHandling == Serialization::EnumHandling::Name)
      if (const char* name = NameOf(value)) return name;
    return JsonAdapter<U>::Write(static_cast<U>(value), writer);
  }
  static void Read(const JsonValue& node, E& target, JsonReader& reader) {
    if (node.is_string()) {
      const auto& text = node.get_ref<const std::string&>();
      if constexpr (JsonMappedEnum<E>) {
        for (const auto& entry : EnumNamesOf<E>())
          if (text == entry.name) {
            target = entry.value;
            return;
          }
        for (const auto& entry : EnumNamesOf<E>())
          if (Text::EqualsIgnoreCase(text, entry.name)) {
            target = entry.value;
            return;
          }
      }
      if (!detail::SignedFromString(text)) reader.Fail("Requested value '" + text + "' was not found.");
    }
    if (node.is_boolean() || node.is_null() || node.is_structured()) reader.FailConvert(node, "enumeration");
    // Numbers the enumeration does not name are kept, as the original serializer did.
    target = static_cast<E>(detail::ReadInteger<U>(node, reader));
  }
};

template <class T, class A>
struct JsonAdapter<std::vector<T, A>> {
  static JsonValue Write(const std::vector<T, A>& items, JsonWriter& writer) {
    JsonValue out = JsonValue::array();
    for (const auto& item : items) out.push_back(writer.Write(static_cast<const T&>(item)));
    return out;
  }
  static void Read(const JsonValue& node, std::vector<T, A>& target, JsonReader& reader) {
    std::vector<T, A> items;
    if (node.is_null()) {
      target.clear();
      return;
    }
    if (!node.is_array()) reader.FailConvert(node, "array");
    items.reserve(node.size());
    size_t index = 0;
    for (const auto& element : node) reader.ReadItem(element, items.emplace_back(), index++);
    target = std::move(items);
  }
};

template <class T>
struct JsonAdapter<std::optional<T>> {
  static JsonValue Write(const std::optional<T>& value, JsonWriter& writer) {
    return value ? writer.Write(*value) : JsonValue(nullptr);
  }
  static void Read(const JsonValue& node, std::optional<T>& target, JsonReader& reader) {
    if (node.is_null()) {
      target.reset();
      return;
    }
    if (!target) target.emplace();
    reader.Read(node, *target);
  }
};

// Null for a null pointer; an existing object is filled in place (every holder sees
// the update), a missing one is created.
template <class T>
struct JsonAdapter<std::shared_ptr<T>> {
  static JsonValue Write(const std::shared_ptr<T>& value, JsonWriter& writer) {
    return value ? writer.Write(static_cast<const T&>(*value)) : JsonValue(nullptr);
  }
  static void Read(const JsonValue& node, std::shared_ptr<T>& target, JsonReader& reader) {
    if (node.is_null()) {
      target.reset();
      return;
    }
    if (!target) target = std::make_shared<T>();
    reader.Read(node, *target);
  }
};

template <class K, class V, class C, class A>
struct JsonAdapter<std::map<K, V, C, A>> : detail::DictionaryAdapter<std::map<K, V, C, A>> {};

template <JsonRecord T>
struct JsonAdapter<T> {
  static JsonValue Write(const T& value, JsonWriter& writer) {
    JsonValue out = JsonValue::object();
    const auto& names = detail::WireNamesOf<T>(writer.Settings().contractResolver.namingStrategy);
    size_t i = 0;
    std::apply([&](const auto&... field) { ((out[names[i++]] = writer.Write(value.*(field.member))), ...); },
               FieldsOf<T>());
    return out;
  }
  static void Read(const JsonValue& node, T& target, JsonReader& reader) {
    if (!node.is_object()) reader.FailConvert(node, "object");
    const auto& members = *node.get_ptr<const JsonValue::object_t*>();
    const auto& names = detail::WireNamesOf<T>(reader.Settings().contractResolver.namingStrategy);
    size_t i = 0;
    size_t cursor = 0;
    std::apply(
        [&](const auto&... field) {
          (ReadField(members, names[i++], cursor, target.*(field.member), reader), ...);
        },
        FieldsOf<T>());
  }

 private:
  template <class M>
  static void ReadField(const JsonValue::object_t& members, const std::string& key, size_t& cursor, M& member,
                        JsonReader& reader) {
    if (const JsonValue* value = detail::FindMember(members, key, cursor)) reader.ReadMember(*value, member, key);
  }
};

// Enumeration keys by name (numbers for unnamed values).
template <class K>
  requires std::is_enum_v<K>
struct detail::KeyText<K> {
  static std::string ToText(K key) {
    if (const char* name = JsonAdapter<K>::NameOf(key)) return name;
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  }
  static K FromText(const std::string& text, JsonReader& reader) {
    K key{};
    JsonValue asString = text;
    JsonAdapter<K>::Read(asString, key, reader);
    return key;
  }
};

// ---- whole-value entry points ----------------------------------------------------

template <class T>
JsonValue ToJsonValue(const T& value, const SerializerSettings& settings) {
  JsonWriter writer(settings);
  return writer.Write(value);
}

template <class T>
void PopulateFromJsonValue(const JsonValue& node, T& target, const SerializerSettings& settings) {
  JsonReader reader(settings);
  reader.Read(node, target);
}

}  // namespace Vornek::Framework::Json

#include "framework/json/JsonForeignTypes.h"
