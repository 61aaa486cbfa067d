// Text <-> tree for the JSON layer. Parse bounds the nesting depth (hostile input
// cannot exhaust the stack) and turns every parser failure into
// JsonSerializationException. Dump writes compact JSON with floats in their
// shortest round-trip form and keys in the tree's (insertion) order.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vornek::Framework::Json {

using JsonValue = nlohmann::ordered_json;

constexpr int MAX_JSON_DEPTH = 256;

JsonValue Parse(std::string_view text);
std::string Dump(const JsonValue& value);
// Shortest text that reads back as the same double; integral values keep a ".0".
std::string ShortestDouble(double value);
// A float as the double nearest its own shortest text (1.1f -> 1.1), so that it
// is written short.
double WidenFloat(float value);

}  // namespace Vornek::Framework::Json
