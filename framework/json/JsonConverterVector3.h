// Writes a vector as {"x","y","z"} with each component cut to three decimals;
// reads "x"/"X", "y"/"Y", "z"/"Z" (a null component counts as 0).
#pragma once

#include "engine/geometry/Geometry.h"
#include "framework/json/JsonConverterBase.h"

namespace Vornek::Framework::Json {

class JsonConverterVector3 : public JsonConverterBase<Engine::Vector3> {
 public:
  JsonConverterVector3() : JsonConverterBase("JsonConverterVector3") {}
  void ReadJson(const JsonValue& in, Engine::Vector3& existingValue, JsonReader& reader) const override;

 protected:
  void WriteJsonValue(const Engine::Vector3& value, JsonValue& out, JsonWriter& writer) const override;
};

}  // namespace Vornek::Framework::Json
