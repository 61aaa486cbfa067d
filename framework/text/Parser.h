// Invariant-culture parsing of user and server text: money amounts, unsigned
// codes, the lenient numbers and booleans the JSON layer accepts, and e-mail
// addresses. Every function reports failure as nullopt/false, never throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/text/Decimal.h"

namespace Vornek::Framework::Text {

class Parser {
 public:
  // "12.50", "-3", " 7 ": invariant; no thousands separators, no exponent.
  static std::optional<Decimal> TryParseDecimal(std::string_view text);
  // A code typed by the player: ASCII digits only; a sign, blanks, white space or
  // a value above 4294967295 fail.
  static std::optional<uint32_t> TryParseUInt32Code(std::string_view text);

  // As the JSON reader takes numbers in strings: surrounding white space and a
  // leading sign allowed; out of range fails ("-1" is no unsigned value).
  static std::optional<int64_t> TryParseInt64(std::string_view text);
  static std::optional<uint64_t> TryParseUInt64(std::string_view text);
  // Decimal point, exponent, "NaN", "Infinity", "-Infinity"; no thousands separators.
  static std::optional<double> TryParseDouble(std::string_view text);
  // "true"/"false" in any case, surrounding white space allowed.
  static std::optional<bool> TryParseBool(std::string_view text);

  // An RFC 5322 address: dot-atom local part (at most 64 characters) "@" a host name of
  // letter/digit/hyphen labels (or a bracketed IPv4 literal); 254 characters at most.
  static bool IsValidEmail(std::string_view text);
};

}  // namespace Vornek::Framework::Text
