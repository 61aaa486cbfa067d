/*
 * Converts between JSON text and the value tree. Parse feeds the library's parser into a tree
 * builder that counts nesting, and reports failures as JsonSerializationException. Dump walks the
 * tree recursively, escaping strings and repairing invalid UTF-8, and leaves number text to
 * ShortestDouble. WidenFloat prepares floats before they enter the tree, so that they come out
 * short.
 */
#include "framework/json/JsonText.h"

#include <charconv>
#include <cmath>

#include "framework/json/JsonSerializationException.h"

namespace Vornek::Framework::Json {
namespace {

using Serialization::JsonSerializationException;

void AppendEscaped(std::string& out, const std::string& s) {
  static const char* hex = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    // Pass valid UTF-8 through; an invalid byte becomes U+FFFD rather than bad output.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    // A length of 0 marks a byte that cannot start a character: a stray continuation byte, or 0xC0
    // and 0xC1, which could only begin overlong forms. Leads above 0xF4 and sequences running past
    // the end of the string fail here too.
    bool valid = len > 0 && c <= 0xF4 && i + len <= n;
    for (size_t k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (valid && len == 3) {
      unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
      // After 0xE0 a small second byte would be an overlong form; after 0xED a large one would
      // encode a UTF-16 surrogate.
      valid = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
    }
    if (valid && len == 4) {
      unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
      // The same check for four bytes: the first case is overlong, the second lies beyond
      // U+10FFFF.
      valid = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
    }
    if (valid) {
      out.append(s, i, len);
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so a valid character right after a broken one survives: E2 82 41
      // gives two replacement characters and then "A".
      ++i;
    }
  }
  out += '"';
}

void DumpTo(std::string& out, const JsonValue& v) {
  switch (v.type()) {
    case JsonValue::value_t::null:
    case JsonValue::value_t::discarded:
      out += "null";
      break;
    case JsonValue::value_t::boolean:
      out += v.get<bool>() ? "true" : "false";
      break;
    case JsonValue::value_t::number_integer:
      out += std::to_string(v.get<int64_t>());
      break;
    case JsonValue::value_t::number_unsigned:
      out += std::to_string(v.get<uint64_t>());
      break;
    case JsonValue::value_t::number_float: {
      double d = v.get<double>();
      // JSON has no notation for NaN or infinity, so they are written as null.
      out += std::isfinite(d) ? ShortestDouble(d) : "null";
      break;
    }
    case JsonValue::value_t::string:
      AppendEscaped(out, v.get_ref<const std::string&>());
      break;
    case JsonValue::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& item : v) {
        if (!first) out += ',';
        first = false;
        DumpTo(out, item);
      }
      out += ']';
      break;
    }
    case JsonValue::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        AppendEscaped(out, it.key());
        out += ':';
        DumpTo(out, it.value());
      }
      out += '}';
      break;
    }
    case JsonValue::value_t::binary:
      out += "null";
      break;
  }
}

// The library's own tree builder (what a plain parse runs), counting the nesting on the
// way, in the same pass: no callback per event (whose form rescans the parent at every
// object's end, quadratic in long arrays), no second scan of the text.
class DepthLimitedTreeBuilder : public nlohmann::detail::json_sax_dom_parser<JsonValue> {
 public:
  // The true lets the base class throw on a syntax error; Parse relies on that to catch and
  // translate it.
  explicit DepthLimitedTreeBuilder(JsonValue& root) : json_sax_dom_parser(root, true) {}

  bool start_object(std::size_t length) {
    // Counted before the base class adds the node, so a level over the limit is never built. Each
    // end event gives its level back, which makes the count one of open containers, not of all
    // containers.
    Enter();
    return json_sax_dom_parser::start_object(length);
  }
  bool end_object() {
    --_depth;
    return json_sax_dom_parser::end_object();
  }
  bool start_array(std::size_t length) {
    Enter();
    return json_sax_dom_parser::start_array(length);
  }
  bool end_array() {
    --_depth;
    return json_sax_dom_parser::end_array();
  }

 private:
  void Enter() {
    // Objects and arrays share the count: 256 open levels pass and the 257th throws.
    if (++_depth > MAX_JSON_DEPTH) throw JsonSerializationException("JSON nested too deeply.", "");
  }
  int _depth = 0;
};

}  // namespace

JsonValue Parse(std::string_view text) {
  JsonValue root;
  try {
    DepthLimitedTreeBuilder builder(root);
    JsonValue::sax_parse(text.begin(), text.end(), &builder);
  } catch (const nlohmann::json::exception& e) {
    throw JsonSerializationException(std::string("Malformed JSON: ") + e.what(), "");
  }
  return root;
}

std::string Dump(const JsonValue& value) {
  std::string out;
  DumpTo(out, value);
  return out;
}

std::string ShortestDouble(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, static_cast<size_t>(res.ptr - buf));
  // 3.0 prints as "3" and gets ".0", so it reads back as a floating-point number, not an integer.
  // "1e+30" is left alone because of its "e", and "inf" and "nan" because of their "n".
  if (s.find_first_of(".en") == std::string::npos) s += ".0";
  return s;
}

double WidenFloat(float value) {
  // Non-finite values skip the trip through text and are cast directly.
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

}  // namespace Vornek::Framework::Json
