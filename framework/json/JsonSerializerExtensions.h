// JSON for asset and tooling data: names as declared, enumerations by name, and
// vectors and rotations (as Euler angles) as {"x","y","z"} cut to three decimals.
// Round is that cut.
#pragma once

#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/json/JsonCodec.h"

namespace Vornek::Framework::Json {

namespace detail {
void LogSerializeException(const std::exception& ex);
}

class JsonSerializerExtensions {
 public:
  static const SerializerSettings& Settings();

  // Any failure is logged and gives the empty string.
  template <class T>
  static std::string Serialize(const T& obj) {
    try {
      return Dump(ToJsonValue(obj, Settings()));
    } catch (const std::exception& ex) {
      detail::LogSerializeException(ex);
      return std::string();
    }
  }
  // Writes to the stream, which stays open; failures reach the caller.
  template <class T>
  static void SerializeTo(const T& obj, std::ostream& writer) {
    writer << Dump(ToJsonValue(obj, Settings()));
  }
  template <class T>
  static void Populate(T& obj, std::string_view str) {
    PopulateFromJsonValue(Parse(str), obj, Settings());
  }
  // Reads the rest of the stream, which stays open; failures reach the caller.
  template <class T>
  static void PopulateFrom(T& obj, std::istream& reader) {
    std::string text((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    Populate(obj, text);
  }

  // v * 1000 cut toward zero, / 1000: 3.14159 -> 3.141, -2.71828 -> -2.718.
  // Never through an integer (large values would overflow it); -0 comes out as 0.
  static float Round(float v);
};

}  // namespace Vornek::Framework::Json
