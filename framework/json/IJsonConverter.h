// A converter placed in SerializerSettings::converters takes over the values of the
// types it accepts, before the built-in conversion. Type-erased so one settings
// object can carry converters for unrelated types; JsonConverterBase<T> gives the
// typed form to implement.
#pragma once

#include <typeindex>

#include "framework/json/JsonText.h"

namespace Vornek::Framework::Json {

class JsonReader;
class JsonWriter;

class IJsonConverter {
 public:
  virtual ~IJsonConverter() = default;
  virtual bool CanConvert(std::type_index type) const = 0;
  virtual bool CanRead() const { return true; }
  virtual bool CanWrite() const { return true; }
  // `value` points to a value of `type` (one CanConvert accepted), or is null.
  virtual void WriteAny(JsonValue& out, const void* value, std::type_index type, JsonWriter& writer) const = 0;
  // `target` is the existing value of `type`, filled in place.
  virtual void ReadAny(const JsonValue& in, void* target, std::type_index type, JsonReader& reader) const = 0;
};

}  // namespace Vornek::Framework::Json
