/*
 * Turns text into numbers, booleans or a yes/no on an e-mail address, without copying the input
 * except for short IPv4 parts. The 64-bit integer parsers share one path: trim, take a sign, read
 * an unsigned magnitude, and then let each apply its own range. The address check splits at the
 * '@' and hands each side to its own syntax test. Syntax is checked before conversion, so a partly
 * numeric text is refused as a whole.
 */
#include "framework/text/Parser.h"

#include "framework/text/Ascii.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Vornek::Framework::Text {
namespace {

// Compares with fixed ASCII characters, so neither the locale nor bytes above 127 affect the
// result.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Empty text is refused, which also makes a lone sign or an empty address part fail in the
// callers.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Holding the sign apart lets one type cover both the lowest int64_t and the highest uint64_t.
struct SignedMagnitude {
  bool negative = false;
  uint64_t magnitude = 0;
};

// Surrounding white space, an optional sign, then ASCII digits that fit 64 bits.
std::optional<SignedMagnitude> SignAndMagnitude(std::string_view text) {
  text = Trim(text);
  SignedMagnitude out;
  // One sign is taken; a second, as in "+-5", fails the digit test below.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    out.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (!AllDigits(text)) return std::nullopt;
  auto res = std::from_chars(text.data(), text.data() + text.size(), out.magnitude);
  if (res.ec != std::errc()) return std::nullopt;
  return out;
}

bool IsAtext(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+': case '-': case '/':
    case '=': case '?': case '^': case '_': case '`': case '{': case '|': case '}': case '~':
      return true;
    default:
      return false;
  }
}

bool IsDotAtom(std::string_view s) {
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '.') {
      // Reading s[i + 1] stays in range because the last character is known not to be a point.
      if (s[i + 1] == '.') return false;
    } else if (!IsAtext(s[i])) {
      return false;
    }
  }
  return true;
}

bool IsHostName(std::string_view s) {
  if (s.empty() || s.size() > 253) return false;
  size_t start = 0;
  while (true) {
    size_t dot = s.find('.', start);
    std::string_view label = s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // The empty-label test refuses "a..b" as well as a leading or trailing point. A single label
    // without any point passes.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

bool IsIPv4Literal(std::string_view s) {
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return false;
  s = s.substr(1, s.size() - 2);
  int parts = 0;
  size_t start = 0;
  while (true) {
    size_t dot = s.find('.', start);
    std::string_view part = s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // The order matters: std::stoi throws on text without digits or on a number too big for int,
    // and the first two tests rule out both.
    if (!AllDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts == 4;
}

}  // namespace

std::optional<Decimal> Parser::TryParseDecimal(std::string_view text) { return Decimal::TryParse(text); }

std::optional<uint32_t> Parser::TryParseUInt32Code(std::string_view text) {
  // Twenty digits can still exceed 64 bits, which from_chars reports. Reading into 64 bits first
  // means 4294967296 is refused and not wrapped to 0.
  if (!AllDigits(text) || text.size() > 20) return std::nullopt;
  uint64_t v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || v > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(v);
}

std::optional<int64_t> Parser::TryParseInt64(std::string_view text) {
  auto number = SignAndMagnitude(text);
  if (!number) return std::nullopt;
  const uint64_t magnitude = number->magnitude;
  if (number->negative) {
    // The negative side reaches one further than the positive, so magnitude 9223372036854775808 is
    // accepted here.
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) return std::nullopt;
    // Subtracting 1 before the cast and again after negating keeps each step within int64_t, even
    // for the lowest value. Zero is split off because magnitude - 1 would wrap.
    return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
  }
  if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

std::optional<uint64_t> Parser::TryParseUInt64(std::string_view text) {
  auto number = SignAndMagnitude(text);
  // "-0" passes as 0.
  if (!number || (number->negative && number->magnitude != 0)) return std::nullopt;
  return number->magnitude;
}

std::optional<double> Parser::TryParseDouble(std::string_view text) {
  text = Trim(text);
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  if (text.empty()) return std::nullopt;
  if (text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return std::nullopt;  // "+-5"
  }
  // from_chars takes neither a '+' nor hex here; reject what .NET would too.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return std::nullopt;
  double v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed: "1.5e" stops before the 'e' and fails. A value out of
  // double's range, such as "1e999", fails too.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<bool> Parser::TryParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

bool Parser::IsValidEmail(std::string_view text) {
  if (text.empty() || text.size() > 254) return false;
  // Splitting at the last '@' leaves any earlier one in the local part, where IsDotAtom refuses
  // it.
  size_t at = text.rfind('@');
  if (at == std::string_view::npos) return false;
  std::string_view local = text.substr(0, at), domain = text.substr(at + 1);
  if (local.size() > 64 || !IsDotAtom(local)) return false;
  return IsHostName(domain) || IsIPv4Literal(domain);
}

}  // namespace Vornek::Framework::Text
