#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/core/Debug.h"
#include "framework/json/JsonConverterDictionary.h"
#include "framework/json/JsonConverterVector3.h"
#include "framework/json/JsonSerializerExtensions.h"
#include "framework/text/Parser.h"

namespace Vornek::Framework::Json {

namespace Detail {

void LogConverterError(std::string_view message) { ::Debug::LogError(message); }
void LogSerializeException(const std::exception& ex) { ::Debug::LogException(ex); }

int32_t ParseInt32Key(const std::string& text) {
  auto v = Text::Parser::TryParseInt64(text);
  if (!v) throw std::invalid_argument("Input string was not in a correct format.");
  if (!std::in_range<int32_t>(*v)) throw std::out_of_range("Value was either too large or too small for an Int32.");
  return static_cast<int32_t>(*v);
}

uint64_t ParseUInt64Key(const std::string& text) {
  auto v = Text::Parser::TryParseUInt64(text);
  if (!v) throw std::invalid_argument("Input string was not in a correct format.");
  return *v;
}

Engine::Vector3 ReadXyz(const JsonValue& in, JsonReader& reader) {
  if (!in.is_object()) reader.FailConvert(in, "Vector3");
  float xyz[3] = {0, 0, 0};
  for (auto it = in.begin(); it != in.end(); ++it) {
    const std::string& key = it.key();
    int index = key == "x" || key == "X" ? 0 : key == "y" || key == "Y" ? 1 : key == "z" || key == "Z" ? 2 : -1;
    if (index < 0) continue;
    float component = 0;
    if (!it.value().is_null()) reader.ReadMember(it.value(), component, key);
    xyz[index] = component;
  }
  return Engine::Vector3(xyz[0], xyz[1], xyz[2]);
}

JsonValue WriteXyz(float x, float y, float z, bool cutToThreeDecimals) {
  auto component = [&](float v) {
    return Detail::WriteDouble(WidenFloat(cutToThreeDecimals ? JsonSerializerExtensions::Round(v) : v));
  };
  JsonValue out = JsonValue::object();
  out["x"] = component(x);
  out["y"] = component(y);
  out["z"] = component(z);
  return out;
}

}  // namespace Detail

void JsonConverterVector3::ReadJson(const JsonValue& in, Engine::Vector3& existingValue, JsonReader& reader) const {
  existingValue = Detail::ReadXyz(in, reader);
}

void JsonConverterVector3::WriteJsonValue(const Engine::Vector3& value, JsonValue& out, JsonWriter&) const {
  out = Detail::WriteXyz(value.x, value.y, value.z, true);
}

const SerializerSettings& JsonSerializerExtensions::Settings() {
  static const SerializerSettings settings{
      Serialization::ContractResolver{},
      Serialization::EnumHandling::Name,
      {std::make_shared<JsonConverterVector3>()},
  };
  return settings;
}

float JsonSerializerExtensions::Round(float v) {
  double cut = std::trunc(static_cast<double>(v) * 1000.0) / 1000.0;
  if (cut == 0) return 0.0f;  // no -0
  return static_cast<float>(cut);
}

}  // namespace Vornek::Framework::Json
