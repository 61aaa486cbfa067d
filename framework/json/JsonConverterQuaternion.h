// Writes a rotation as its Euler angles in degrees, {"x","y","z"}, each in [0, 360)
// and cut to three decimals (the fourth component is not written); reads the three
// angles as the vector converter reads its components.
#pragma once

#include "engine/geometry/Quaternion.h"
#include "framework/json/JsonConverterBase.h"

namespace Vornek::Framework::Json {

class JsonConverterQuaternion : public JsonConverterBase<Engine::Quaternion> {
 public:
  JsonConverterQuaternion() : JsonConverterBase("JsonConverterQuaternion") {}
  void ReadJson(const JsonValue& in, Engine::Quaternion& existingValue, JsonReader& reader) const override;

 protected:
  void WriteJsonValue(const Engine::Quaternion& value, JsonValue& out, JsonWriter& writer) const override;
};

}  // namespace Vornek::Framework::Json
