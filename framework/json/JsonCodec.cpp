/*
 * Converts JSON nodes to C++ scalars and back, and holds the non-template half of JsonReader and
 * JsonWriter. A typed read or write first asks FindConverter for a converter from the settings,
 * and a JsonAdapter runs if none fits. A value that cannot be converted ends in FailConvert, which
 * quotes the node and throws with the path built from _segments. That stack is pushed and popped
 * by the reader's Scope objects, so one reader serves one read at a time.
 */
#include "framework/json/JsonCodec.h"

#include <cfloat>

#include "framework/text/Formatter.h"
#include "framework/text/Parser.h"

namespace Vornek::Framework::Json {
namespace {

// The first match in list order wins, so a specific converter must stand before a broader one.
// Null entries are skipped, and a converter that handles just the other direction is passed over,
// leaving the type to a later entry or to its adapter.
const IJsonConverter* Find(const SerializerSettings& settings, std::type_index type, bool forWrite) {
  for (const auto& converter : settings.converters) {
    if (converter && (forWrite ? converter->CanWrite() : converter->CanRead()) && converter->CanConvert(type))
      return converter.get();
  }
  return nullptr;
}

// Keeps error messages short: text over 64 bytes is cut to 61 plus three dots, so 64 again. Quotes
// are added after the cut and mark a string, telling "5" from 5.
std::string Describe(const JsonValue& node) {
  if (node.is_null()) return "{null}";
  std::string text = node.is_string() ? node.get_ref<const std::string&>() : Dump(node);
  if (text.size() > 64) text = text.substr(0, 61) + "...";
  return node.is_string() ? "\"" + text + "\"" : text;
}

}  // namespace

const IJsonConverter* JsonWriter::FindConverter(std::type_index type) const {
  return _settings.converters.empty() ? nullptr : Find(_settings, type, true);
}

const IJsonConverter* JsonReader::FindConverter(std::type_index type) const {
  return _settings.converters.empty() ? nullptr : Find(_settings, type, false);
}

std::string JsonReader::Path() const {
  std::string path;
  for (const auto& segment : _segments) {
    // item holds index + 1, so 0 can mean a member. Segments rounds, item 2, entry_cost give
    // rounds[1].entry_cost; the root value gives an empty path.
    if (segment.item) {
      path += '[';
      path += std::to_string(segment.item - 1);
      path += ']';
    } else {
      if (!path.empty()) path += '.';
      path += segment.name;
    }
  }
  return path;
}

// Path() runs before the throw unwinds the stack; once the Scope destructors have popped their
// segments, the location would be lost.
void JsonReader::Fail(const std::string& message) const { throw JsonSerializationException(message, Path()); }

void JsonReader::FailConvert(const JsonValue& node, std::string_view typeName) const {
  Fail("Error converting value " + Describe(node) + " to type '" + std::string(typeName) + "'.");
}

namespace detail {

// The cursor belongs to the caller and lasts for one record. With members a, c and fields a, b, c,
// the search for b finds nothing and leaves the cursor at 1, so c is still hit at once.
const JsonValue* FindMember(const JsonValue::object_t& members, std::string_view key, size_t& cursor) {
  if (cursor < members.size()) {
    const auto& expected = *(members.begin() + static_cast<std::ptrdiff_t>(cursor));
    if (expected.first == key) {
      ++cursor;
      return &expected.second;
    }
  }
  // One pass: an exact name anywhere wins over a case-folded one met earlier.
  const JsonValue* folded = nullptr;
  for (auto it = members.begin(); it != members.end(); ++it) {
    // ASCII case folding never changes the length, so names of another size can match neither way.
    if (it->first.size() != key.size()) continue;
    if (it->first == key) {
      cursor = static_cast<size_t>(it - members.begin()) + 1;
      return &it->second;
    }
    if (!folded && Text::EqualsIgnoreCase(it->first, key)) folded = &it->second;
  }
  return folded;
}

// These return nullopt for text that does not parse. Narrower ranges are checked by ReadInteger:
// "300" parses here but is refused for a uint8.
std::optional<int64_t> SignedFromString(std::string_view text) { return Text::Parser::TryParseInt64(text); }
std::optional<uint64_t> UnsignedFromString(std::string_view text) { return Text::Parser::TryParseUInt64(text); }
std::optional<double> DoubleFromString(std::string_view text) { return Text::Parser::TryParseDouble(text); }
std::optional<bool> BoolFromString(std::string_view text) { return Text::Parser::TryParseBool(text); }
std::string NumberToString(double value) { return Text::Formatter::ToString(value); }

double ReadDouble(const JsonValue& node, JsonReader& reader, std::string_view typeName) {
  if (node.is_number()) return node.get<double>();
  if (node.is_string()) {
    if (auto v = DoubleFromString(node.get_ref<const std::string&>())) return *v;
  }
  // FailConvert does not return, which is why no value follows it.
  reader.FailConvert(node, typeName);
}

// Non-finite values as the original serializer wrote them: "NaN", "Infinity".
JsonValue WriteDouble(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

}  // namespace detail

void JsonAdapter<bool>::Read(const JsonValue& node, bool& target, JsonReader& reader) {
  switch (node.type()) {
    case JsonValue::value_t::boolean: target = node.get<bool>(); return;
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
    // Any non-zero number is true, 0.5 and -1 included. A large integer may round as a double, but
    // never to zero.
    case JsonValue::value_t::number_float: target = node.get<double>() != 0; return;
    case JsonValue::value_t::string:
      if (auto v = detail::BoolFromString(node.get_ref<const std::string&>())) {
        target = *v;
        return;
      }
      break;
    default: break;
  }
  reader.FailConvert(node, "bool");
}

// NaN and infinities skip the range check because float can hold them; a finite 1e39 is refused.
void JsonAdapter<float>::Read(const JsonValue& node, float& target, JsonReader& reader) {
  double d = detail::ReadDouble(node, reader, "float");
  // Out of float's range the conversion would be undefined.
  if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX)) reader.FailConvert(node, "float");
  target = static_cast<float>(d);
}

void JsonAdapter<std::string>::Read(const JsonValue& node, std::string& target, JsonReader& reader) {
  switch (node.type()) {
    case JsonValue::value_t::string: target = node.get_ref<const std::string&>(); return;
    case JsonValue::value_t::null: target.clear(); return;
    // Signed and unsigned integers are formatted separately and not through double, which would
    // lose digits above 2^53.
    case JsonValue::value_t::number_integer: target = std::to_string(node.get<int64_t>()); return;
    case JsonValue::value_t::number_unsigned: target = std::to_string(node.get<uint64_t>()); return;
    case JsonValue::value_t::number_float: target = detail::NumberToString(node.get<double>()); return;
    case JsonValue::value_t::boolean: target = node.get<bool>() ? "True" : "False"; return;
    default: reader.FailConvert(node, "string");
  }
}

void JsonAdapter<DateTime>::Read(const JsonValue& node, DateTime& target, JsonReader& reader) {
  if (node.is_string()) {
    if (auto t = TryParseIso8601(node.get_ref<const std::string&>())) {
      target = *t;
      return;
    }
  }
  reader.FailConvert(node, "DateTime");
}

JsonValue JsonAdapter<Decimal>::Write(const Decimal& value, JsonWriter&) {
  // With scale 0 the units are the value itself, so whole amounts are written without passing
  // through double.
  if (value.Scale() == 0) return value.Units();
  return value.ToDouble();
}

void JsonAdapter<Decimal>::Read(const JsonValue& node, Decimal& target, JsonReader& reader) {
  std::optional<Decimal> parsed;
  try {
    if (node.is_number_integer()) {
      // is_number_integer() is true for unsigned nodes as well. Those go through text because a
      // value above the int64 maximum would not fit FromInt's argument here.
      parsed = node.is_number_unsigned() ? Decimal::TryParse(std::to_string(node.get<uint64_t>()))
                                         : Decimal::FromInt(node.get<int64_t>());
    } else if (node.is_number_float()) {
      double d = node.get<double>();
      if (std::isfinite(d)) parsed = Decimal::FromDouble(d);
    } else if (node.is_string()) {
      parsed = Decimal::TryParse(node.get_ref<const std::string&>());
    }
  } catch (const std::exception&) {
    // An exception from Decimal becomes an empty result, so the caller gets the same error, with a
    // path, as for text that does not parse.
    parsed.reset();
  }
  if (!parsed) reader.FailConvert(node, "decimal");
  target = *parsed;
}

JsonValue JsonAdapter<RawJson>::Write(const RawJson& value, JsonWriter&) {
  if (value.IsNull()) return nullptr;
  // Parsing the stored text nests it as a tree; returning the text itself would write a quoted
  // string.
  return Parse(value.text);
}

void JsonAdapter<RawJson>::Read(const JsonValue& node, RawJson& target, JsonReader&) {
  // The stored text is Dump's rendering of the node, not the characters of the source.
  target.text = node.is_null() ? std::string() : Dump(node);
}

}  // namespace Vornek::Framework::Json
