/*
 * Supplies the shared helpers behind JSON conversion: dictionary key parsing, error logging, and
 * the {"x","y","z"} form that vectors and rotations have in common. Both converters go through
 * ReadXyz and WriteXyz, a rotation being turned to or from Euler angles on the way. Settings
 * installs the two converters, and Round makes the cut to three decimals when they write.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/core/Debug.h"
#include "framework/json/JsonConverterDictionary.h"
#include "framework/json/JsonConverterQuaternion.h"
#include "framework/json/JsonConverterVector3.h"
#include "framework/json/JsonSerializerExtensions.h"
#include "framework/text/Parser.h"

namespace Vornek::Framework::Json {

namespace detail {

void LogConverterError(std::string_view message) { ::Debug::LogError(message); }
void LogSerializeException(const std::exception& ex) { ::Debug::LogException(ex); }

// Parsing at 64 bits first separates two failures: "abc" is malformed, while "3000000000" parses
// and is then out of range.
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

// Builds a whole new vector rather than merging into an old one: {"y":2} gives (0, 2, 0). Unknown
// keys are skipped, and if both "x" and "X" occur, the later one wins.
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
    // Widening follows the cut, so 1.1f is written as 1.1 and not with the float's extra binary
    // digits.
    return detail::WriteDouble(WidenFloat(cutToThreeDecimals ? JsonSerializerExtensions::Round(v) : v));
  };
  JsonValue out = JsonValue::object();
  out["x"] = component(x);
  out["y"] = component(y);
  out["z"] = component(z);
  return out;
}

}  // namespace detail

void JsonConverterVector3::ReadJson(const JsonValue& in, Engine::Vector3& existingValue, JsonReader& reader) const {
  existingValue = detail::ReadXyz(in, reader);
}

void JsonConverterVector3::WriteJsonValue(const Engine::Vector3& value, JsonValue& out, JsonWriter&) const {
  out = detail::WriteXyz(value.x, value.y, value.z, true);
}

void JsonConverterQuaternion::ReadJson(const JsonValue& in, Engine::Quaternion& existingValue,
                                       JsonReader& reader) const {
  // The JSON holds degrees but EulerRadians takes radians: 90 becomes about 1.5707963.
  constexpr double DEG_TO_RAD = 0.017453292;
  const Engine::Vector3 angles = detail::ReadXyz(in, reader);
  existingValue = Engine::Quaternion::EulerRadians(angles.x * DEG_TO_RAD, angles.y * DEG_TO_RAD, angles.z * DEG_TO_RAD);
}

void JsonConverterQuaternion::WriteJsonValue(const Engine::Quaternion& value, JsonValue& out, JsonWriter&) const {
  const Engine::Vector3 angles = value.EulerAngles();
  out = detail::WriteXyz(angles.x, angles.y, angles.z, true);
}

const SerializerSettings& JsonSerializerExtensions::Settings() {
  // Built once and shared by every call. The converters run ahead of the built-in vector and
  // rotation adapters, which would write the components uncut.
  static const SerializerSettings settings{
      Serialization::ContractResolver{},
      Serialization::EnumHandling::Name,
      {std::make_shared<JsonConverterVector3>(), std::make_shared<JsonConverterQuaternion>()},
  };
  return settings;
}

// The negated comparison below also catches NaN, which is returned unchanged, as infinities are.
float JsonSerializerExtensions::Round(float v) {
  // From 2^23 up a float holds no fraction, and the product could overflow.
  if (!(std::fabs(v) < 8388608.0f)) return v;
  // The product in float, as the value was written: 0.7f * 1000 is 700, where the
  // exact 0.699999988 * 1000 would cut to 699.
  const float cut = std::trunc(v * 1000.0f) / 1000.0f;
  // -0.0004f truncates to -0, which compares equal to 0 and so leaves as plain 0.
  return cut == 0 ? 0.0f : cut;  // no -0
}

}  // namespace Vornek::Framework::Json
