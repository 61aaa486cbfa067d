// Converts SerializableDictionary<TKey, TValue> as the plain dictionary it wraps.
#pragma once

#include <typeindex>

#include "framework/json/IJsonConverter.h"
#include "framework/json/JsonCodec.h"
#include "framework/json/SerializableDictionary.h"

namespace Vornek::Framework::Json {

template <class TKey, class TValue>
class SerializableDictionaryConverterBase : public IJsonConverter {
 public:
  using Wrapper = SerializableDictionary<TKey, TValue>;

  bool CanConvert(std::type_index type) const override { return type == std::type_index(typeid(Wrapper)); }

  // A null or foreign value writes nothing (the output stays as it was).
  void WriteAny(JsonValue& out, const void* value, std::type_index type, JsonWriter& writer) const override {
    if (value == nullptr || !CanConvert(type)) return;
    out = writer.Write(static_cast<const Wrapper*>(value)->dictionary);
  }
  // Fills the existing wrapper's dictionary in place.
  void ReadAny(const JsonValue& in, void* target, std::type_index type, JsonReader& reader) const override {
    if (!CanConvert(type)) throw std::bad_cast();
    reader.Read(in, static_cast<Wrapper*>(target)->dictionary);
  }
};

}  // namespace Vornek::Framework::Json
