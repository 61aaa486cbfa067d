// Typed base for converters placed in SerializerSettings::converters: a null value
// is written as JSON null (and logged), anything else goes to WriteJsonValue.
// Derived classes pass their own class name, which prefixes their log lines.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/json/IJsonConverter.h"
#include "framework/json/JsonCodec.h"

namespace Vornek::Framework::Json {

namespace detail {
void LogConverterError(std::string_view message);
}

template <class T>
class JsonConverterBase : public IJsonConverter {
 public:
  explicit JsonConverterBase(std::string name) : _name(std::move(name)) {}

  void WriteJson(JsonValue& out, const T* value, JsonWriter& writer) const {
    if (value == nullptr) {
      out = nullptr;
      detail::LogConverterError(LogMsg("Value was null. Called WriteNull"));
      return;
    }
    WriteJsonValue(*value, out, writer);
  }
  // Fills `existingValue` (a new value when the caller had none) from `in`.
  virtual void ReadJson(const JsonValue& in, T& existingValue, JsonReader& reader) const = 0;

  bool CanConvert(std::type_index type) const override { return type == std::type_index(typeid(T)); }

  void WriteAny(JsonValue& out, const void* value, std::type_index type, JsonWriter& writer) const final {
    if (value != nullptr && !CanConvert(type)) throw std::bad_cast();
    WriteJson(out, static_cast<const T*>(value), writer);
  }
  void ReadAny(const JsonValue& in, void* target, std::type_index type, JsonReader& reader) const final {
    if (!CanConvert(type)) throw std::bad_cast();
    ReadJson(in, *static_cast<T*>(target), reader);
  }

 protected:
  virtual void WriteJsonValue(const T& value, JsonValue& out, JsonWriter& writer) const = 0;
  std::string LogMsg(std::string_view msg) const { return _name + ": " + std::string(msg); }

 private:
  std::string _name;
};

}  // namespace Vornek::Framework::Json
