// The converters of the types that are not the JSON layer's own, all in one place:
// UTC time points (ISO 8601 text), fixed-point decimals (JSON numbers), raw JSON
// text, reactive properties (their current value), the insertion-ordered and the
// asset-settings dictionaries, engine vectors ({"x","y","z"}) and rotations (their
// Euler angles in degrees, {"x","y","z"}).
#pragma once

#include "engine/geometry/Geometry.h"
#include "engine/geometry/Quaternion.h"
#include "framework/json/JsonCodec.h"
#include "framework/json/RawJson.h"
#include "framework/json/SerializableDictionary.h"
#include "framework/text/DateTime.h"
#include "framework/text/Decimal.h"
#include "rx/OrderedDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Json {

template <>
struct JsonAdapter<DateTime> {
  static JsonValue Write(DateTime value, JsonWriter&) { return ToIso8601(value); }
  static void Read(const JsonValue& node, DateTime& target, JsonReader& reader);
};

// Written as a number: exact for the 15 significant digits a price or an amount
// has; read from a number or from a string ("12.50" keeps its scale).
template <>
struct JsonAdapter<Decimal> {
  static JsonValue Write(const Decimal& value, JsonWriter&);
  static void Read(const JsonValue& node, Decimal& target, JsonReader& reader);
};

template <>
struct JsonAdapter<RawJson> {
  static JsonValue Write(const RawJson& value, JsonWriter&);
  static void Read(const JsonValue& node, RawJson& target, JsonReader& reader);
};

template <class T>
struct JsonAdapter<::Rx::ReactiveProperty<T>> {
  static JsonValue Write(const ::Rx::ReactiveProperty<T>& property, JsonWriter& writer) {
    return writer.Write(property.Value());
  }
  static void Read(const JsonValue& node, ::Rx::ReactiveProperty<T>& property, JsonReader& reader) {
    T value = property.Value();
    reader.Read(node, value);
    property.SetValue(std::move(value));
  }
};

namespace detail {
template <class K, class V, class H, class E>
struct MapOps<::Rx::OrderedDictionary<K, V, H, E>> {
  using Key = K;
  using Value = V;
  static void Clear(::Rx::OrderedDictionary<K, V, H, E>& m) { m.Clear(); }
  static void Set(::Rx::OrderedDictionary<K, V, H, E>& m, K key, V value) { m.Set(key, std::move(value)); }
};
}  // namespace detail

template <class K, class V, class H, class E>
struct JsonAdapter<::Rx::OrderedDictionary<K, V, H, E>> : detail::DictionaryAdapter<::Rx::OrderedDictionary<K, V, H, E>> {};

template <class K, class V>
struct JsonAdapter<SerializableDictionary<K, V>> {
  static JsonValue Write(const SerializableDictionary<K, V>& value, JsonWriter& writer) {
    return writer.Write(value.dictionary);
  }
  static void Read(const JsonValue& node, SerializableDictionary<K, V>& target, JsonReader& reader) {
    reader.Read(node, target.dictionary);
  }
};

namespace detail {
// The components of an {"x","y","z"} object: "x" or "X" (these two forms only), ...;
// a null component counts as 0. JsonConverterVector3 writes them cut to three decimals.
Engine::Vector3 ReadXyz(const JsonValue& in, JsonReader& reader);
JsonValue WriteXyz(float x, float y, float z, bool cutToThreeDecimals);
}  // namespace detail

template <>
struct JsonAdapter<Engine::Vector3> {
  static JsonValue Write(const Engine::Vector3& v, JsonWriter&) { return detail::WriteXyz(v.x, v.y, v.z, false); }
  static void Read(const JsonValue& node, Engine::Vector3& target, JsonReader& reader) {
    target = detail::ReadXyz(node, reader);
  }
};

// JsonConverterQuaternion writes the same angles cut to three decimals.
template <>
struct JsonAdapter<Engine::Quaternion> {
  static JsonValue Write(const Engine::Quaternion& q, JsonWriter&) {
    const Engine::Vector3 angles = q.EulerAngles();
    return detail::WriteXyz(angles.x, angles.y, angles.z, false);
  }
  static void Read(const JsonValue& node, Engine::Quaternion& target, JsonReader& reader) {
    target = Engine::Quaternion::Euler(detail::ReadXyz(node, reader));
  }
};

}  // namespace Vornek::Framework::Json
