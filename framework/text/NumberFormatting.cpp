// Standard (C, N, F, D, G, R, E, P, X) and custom ("0.##", "#,##0") numeric formats
// over a decimal digit string, as the invariant culture writes them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/text/Formatter.h"
#include "framework/text/FormattingDetail.h"

namespace Vornek::Framework::Text::detail {
namespace {

// Keeps the rule that `digits` has no outer zeros, on which IsZero relies. Each dropped leading
// zero moves the point: "00125" with intDigits 3 becomes "125" with 1, still 1.25.
void Normalize(Digits& d) {
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.intDigits -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Zero has a single form here, but `negative` stays as it was.
  if (d.digits.empty()) d.intDigits = 0;
}

// Parses to_chars scientific output "d.ddde+xx".
Digits FromScientific(std::string_view text, bool negative) {
  Digits d;
  d.negative = negative;
  auto e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  for (char c : mantissa)
    if (c >= '0' && c <= '9') d.digits += c;
  // The text has one digit before its point and Digits has none, so "1.25e+02" gives "125" with
  // intDigits 3.
  d.intDigits = exponent + 1;
  Normalize(d);
  return d;
}

template <class F>
Digits FromBinaryFloat(F value, bool isFloat) {
  Digits d;
  // Both zeros leave here unsigned, so -0.0 prints like 0.
  if (value == 0) {
    d.isFloat = isFloat;
    return d;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  d = FromScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)), std::signbit(value));
  d.isFloat = isFloat;
  return d;
}

// Rounds half away from zero to `frac` digits after the point.
void RoundFraction(Digits& d, int frac) {
  // `keep` counts from the first significant digit. 1234.567 to 2 places keeps 4 + 2 = 6 digits,
  // and the seventh, '7', rounds "123456" up to "123457".
  int keep = d.intDigits + frac;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies at least two places below the last kept one, so the value is under half a
  // unit: 0.004 to one place is zero.
  if (keep < 0) {
    d.digits.clear();
    d.intDigits = 0;
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      // The carry ran past the first digit, or no digit was kept: 9.99 to one place becomes "100"
      // with intDigits 2, and 0.6 to no places becomes 1.
      d.digits.insert(d.digits.begin(), '1');
      ++d.intDigits;
    }
  }
  Normalize(d);
}

// The fraction count is negative for big numbers: 12345 to 3 digits passes -2 and gives 12300.
void RoundSignificant(Digits& d, int significant) {
  if (static_cast<int>(d.digits.size()) > significant) RoundFraction(d, significant - d.intDigits);
}

// Puts back the zeros Normalize trimmed: 1200 is held as "12" with intDigits 4. Below 1 the result
// is empty, and the caller decides whether to show "0".
std::string IntegerPart(const Digits& d) {
  if (d.intDigits <= 0) return "";
  std::string s = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(d.intDigits)));
  s.append(static_cast<size_t>(d.intDigits) - s.size(), '0');
  return s;
}

// 0.05 is held as "5" with intDigits -1, so the zero after the point is restored first: "05".
std::string FractionPart(const Digits& d) {
  if (static_cast<int>(d.digits.size()) <= d.intDigits) return "";
  std::string s;
  if (d.intDigits < 0) s.append(static_cast<size_t>(-d.intDigits), '0');
  s += d.digits.substr(static_cast<size_t>(std::max(d.intDigits, 0)));
  return s;
}

std::string Group(const std::string& intPart) {
  std::string out;
  int n = static_cast<int>(intPart.size());
  for (int i = 0; i < n; ++i) {
    out += intPart[static_cast<size_t>(i)];
    int rest = n - 1 - i;
    if (rest > 0 && rest % 3 == 0) out += ',';
  }
  return out;
}

bool IsZero(const Digits& d) { return d.digits.empty(); }

// Rounding comes first because a carry can lengthen the integer part: 999.99 to one place is
// "1,000.0" when grouped. Afterwards the fraction has at most `frac` digits, so the resize only
// pads.
std::string Fixed(Digits d, int frac, bool grouped) {
  RoundFraction(d, frac);
  std::string ip = IntegerPart(d);
  if (ip.empty()) ip = "0";
  std::string out = grouped ? Group(ip) : ip;
  if (frac > 0) {
    std::string fp = FractionPart(d);
    fp.resize(static_cast<size_t>(frac), '0');
    out += "." + fp;
  }
  // A value that rounds to zero shows no sign.
  return d.negative && !IsZero(d) ? "-" + out : out;
}

std::string ExponentText(int exponent, int minDigits, bool plusSign) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return std::string(exponent < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

std::string Scientific(Digits d, int mantissaFrac, bool fixedFrac, char e, int expDigits) {
  std::string out;
  int exponent = 0;
  if (!IsZero(d)) {
    // The exponent is read after rounding, since a carry raises it: 9.99 with one fraction digit
    // becomes 1.0 with exponent 1.
    RoundSignificant(d, mantissaFrac + 1);
    exponent = d.intDigits - 1;
  }
  std::string digits = d.digits.empty() ? "0" : d.digits;
  out += digits[0];
  std::string rest = digits.substr(1);
  if (fixedFrac) rest.resize(static_cast<size_t>(mantissaFrac), '0');
  if (!rest.empty()) out += "." + rest;
  out += e;
  out += ExponentText(exponent, expDigits, true);
  return d.negative && !IsZero(d) ? "-" + out : out;
}

// G: fixed-point unless the exponent is below -4 or reaches the precision. Without a
// precision: integers in full; a float rounded to 7 significant digits (1.3000001f is
// "1.3"); a double in its shortest round-trip digits, in exponent form from 15 digits or
// from the number of digits it needs, whichever is more.
std::string General(Digits d, int precision, char e = 'E') {
  int limit = precision;
  if (precision <= 0 && d.isFloat) limit = precision = 7;
  // The integer limit is far beyond the 20 digits of a 64-bit value, which keeps integers out of
  // exponent form. 1e15 reaches the limit 15, while 1234567890123456.0 needs 16 digits and so
  // stays in fixed-point.
  if (precision <= 0) limit = std::max(d.isInteger ? 1 << 20 : 15, static_cast<int>(d.digits.size()));
  // Rounding precedes the choice of form: 99.6 at precision 2 becomes 100, whose exponent 2
  // reaches the limit, giving "1E+02".
  if (precision > 0) RoundSignificant(d, precision);
  if (IsZero(d)) return "0";
  int exponent = d.intDigits - 1;
  std::string out;
  if (exponent >= limit || exponent < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += e + ExponentText(exponent, 2, true);
  } else {
    std::string ip = IntegerPart(d);
    out = ip.empty() ? "0" : ip;
    std::string fp = FractionPart(d);
    if (!fp.empty()) out += "." + fp;
  }
  return d.negative ? "-" + out : out;
}

// --- custom formats -------------------------------------------------------
// The invariant culture's way, step by step: choose the section by sign, round to what
// that section shows, and take the zero section (or the first) when the value rounded
// to zero; then walk the section placing digits.

constexpr std::string_view PER_MILLE = "\xE2\x80\xB0";  // U+2030 in UTF-8

// Skips a quoted literal or an escape starting at f[i]; true when it did.
bool SkipLiteral(std::string_view f, size_t& i) {
  // Leaves `i` on the literal's last character, so the caller's loop step moves past it. An
  // unclosed quote runs to the end of the format.
  const char c = f[i];
  if (c == '\\') {
    if (i + 1 < f.size()) ++i;
    return true;
  }
  if (c == '\'' || c == '"') {
    const size_t end = f.find(c, i + 1);
    i = end == std::string_view::npos ? f.size() - 1 : end;
    return true;
  }
  return false;
}

// Start of section `index` (0, 1 or 2); a missing or empty one means the first.
size_t FindSection(std::string_view format, int index) {
  // Each ';' outside a literal counts `index` down. In "0;;z" section 1 is empty and falls back to
  // 0, while section 2 starts at 'z'.
  if (index == 0) return 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (SkipLiteral(format, i)) continue;
    if (format[i] != ';') continue;
    if (--index != 0) continue;
    return i + 1 < format.size() && format[i + 1] != ';' ? i + 1 : 0;
  }
  return 0;
}

std::string_view SectionAt(std::string_view format, size_t start) {
  for (size_t i = start; i < format.size(); ++i) {
    if (SkipLiteral(format, i)) continue;
    if (format[i] == ';') return format.substr(start, i - start);
  }
  return format.substr(start);
}

// An exponent marker ("E0", "e+00", "E-0") at f[i]: the length of its sign and zeros, or 0.
size_t ExponentMarker(std::string_view f, size_t i) {
  // The sign counts toward the length: "E+00" gives 3, "E0" gives 1. With no '0' following, the
  // letter is ordinary text.
  if (f[i] != 'E' && f[i] != 'e') return 0;
  size_t j = i + 1;
  if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
  if (j >= f.size() || f[j] != '0') return 0;
  while (j < f.size() && f[j] == '0') ++j;
  return j - i - 1;
}

// The result of one scan, made before digits are placed. "#,##0.00" has digitCount 6, decimalPos
// 4, firstZero 3, afterLastZero 6 and thousands set.
struct SectionShape {
  int digitCount = 0;   // digit placeholders
  int decimalPos = -1;  // placeholders before the point
  int firstZero = -1;   // index of the first '0' placeholder
  int afterLastZero = 0;
  int scaleAdjust = 0;  // %, per mille, and thousands scaling
  bool thousands = false;
  bool scientific = false;
};

SectionShape Shape(std::string_view section) {
  SectionShape s;
  int thousandPos = -1, thousandCount = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    if (SkipLiteral(section, i)) continue;
    const char c = section[i];
    if (c == '#') {
      ++s.digitCount;
    } else if (c == '0') {
      if (s.firstZero < 0) s.firstZero = s.digitCount;
      ++s.digitCount;
      s.afterLastZero = s.digitCount;
    } else if (c == '.') {
      if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    } else if (c == ',') {
      // Whether a comma groups or scales depends on what follows, so its position is held until a
      // later comma or the end. Adjacent commas share a position and add up; a new position shows
      // that the earlier one stood between placeholders.
      if (s.digitCount > 0 && s.decimalPos < 0) {
        if (thousandPos >= 0) {
          if (thousandPos == s.digitCount) {
            ++thousandCount;
            continue;
          }
          s.thousands = true;
        }
        thousandPos = s.digitCount;
        thousandCount = 1;
      }
    } else if (c == '%') {
      s.scaleAdjust += 2;
    } else if (section.substr(i, PER_MILLE.size()) == PER_MILLE) {
      s.scaleAdjust += 3;
      i += PER_MILLE.size() - 1;
    } else if (const size_t marker = ExponentMarker(section, i)) {
      s.scientific = true;
      i += marker;
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (thousandPos >= 0) {
    // Commas directly before the point, or after the last placeholder when there is no point, each
    // divide by 1000: "0,," shows 1234567 as "1".
    if (thousandPos == s.decimalPos) {
      s.scaleAdjust -= 3 * thousandCount;
    } else {
      s.thousands = true;
    }
  }
  return s;
}

// Keeps `significant` digits from the first, rounding half away from zero.
void RoundDigits(Digits& d, int significant) { RoundFraction(d, significant - d.intDigits); }

std::string Custom(const Digits& number, std::string_view format) {
  Digits d = number;
  size_t start = FindSection(format, IsZero(d) ? 2 : d.negative ? 1 : 0);
  SectionShape shape;
  // Runs at most twice: a value that rounds to zero may move to another section, whose shape must
  // then be read, and the second pass ends at the first test.
  for (;;) {
    shape = Shape(SectionAt(format, start));
    if (IsZero(d)) {
      d.negative = false;
      d.intDigits = 0;
      break;
    }
    // Scaling must precede rounding: 0.1234 under "0.0%" becomes 12.34, then 12.3.
    d.intDigits += shape.scaleAdjust;
    RoundDigits(d, shape.scientific ? shape.digitCount : d.intDigits + shape.digitCount - shape.decimalPos);
    if (!IsZero(d)) break;
    const size_t zero = FindSection(format, 2);
    if (zero == start) {
      d.negative = false;
      d.intDigits = 0;
      break;
    }
    start = zero;
  }
  const std::string_view section = SectionAt(format, start);

  // Integer places from the first '0' to the point always show; so do fraction places up
  // to the last '0' (a negative count: places after the point).
  const int minInt =
      shape.firstZero >= 0 && shape.firstZero < shape.decimalPos ? shape.decimalPos - shape.firstZero : 0;
  const int minFrac = shape.afterLastZero > shape.decimalPos ? shape.decimalPos - shape.afterLastZero : 0;
  // `digPos` is the place of the next digit: above 0 before the point, 0 and below after it.
  // `adjust` is the surplus of integer digits over placeholders: 4 for 12345 under "0.0", -2 for 5
  // under "000". In scientific form the exponent takes up the difference.
  int digPos = shape.scientific ? shape.decimalPos : std::max(d.intDigits, shape.decimalPos);
  int adjust = shape.scientific ? 0 : d.intDigits - shape.decimalPos;
  size_t cur = 0;
  auto nextDigit = [&]() -> char { return cur < d.digits.size() ? d.digits[cur++] : '\0'; };
  bool decimalWritten = false, scientificPending = shape.scientific;

  std::string out;
  // Another section supplies its own sign text, so the minus is added just for the first.
  if (d.negative && start == 0) out += '-';
  auto put = [&](char digit) {
    // The comma test needs this digit's own place, so callers lower `digPos` after the call.
    out += digit;
    if (shape.thousands && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
  };
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      // More integer digits than placeholders: all of them go before the first one.
      for (; adjust > 0; --adjust, --digPos) {
        const char digit = nextDigit();
        // Trailing zeros are not stored, so 1200 runs out of digits after 1 and 2.
        put(digit ? digit : '0');
      }
    }
    if (c == '#' || c == '0') {
      char digit;
      // The value has no digit this high. Integer places beyond `minInt` stay blank, but places
      // after the point get '0', so 0.05 under "#.##" gives ".05".
      if (adjust < 0) {
        ++adjust;
        digit = digPos <= minInt ? '0' : '\0';
      } else {
        digit = nextDigit();
        // Once the digits are used up, zeros reach as far as the last '0' placeholder: 1.5 under
        // "0.00#" is "1.50".
        if (!digit) digit = digPos > minFrac ? '0' : '\0';
      }
      if (digit) put(digit);
      --digPos;
    } else if (c == '.') {
      // Only the first point counts; it shows when fraction digits follow.
      if (digPos != 0 || decimalWritten) continue;
      // 3 under "0.##" has no digit left and no '0' to fill, so it prints without a point.
      if (minFrac < 0 || (shape.decimalPos < shape.digitCount && cur < d.digits.size())) {
        out += '.';
        decimalWritten = true;
      }
    } else if (c == ',') {
      // grouping or scaling, already applied
    } else if (c == '\\') {
      if (i + 1 < section.size()) out += section[++i];
    } else if (c == '\'' || c == '"') {
      size_t end = section.find(c, i + 1);
      if (end == std::string_view::npos) end = section.size();
      out += section.substr(i + 1, end - i - 1);
      i = end;
    } else if (const size_t marker = ExponentMarker(section, i)) {
      if (scientificPending) {
        const bool plus = section[i + 1] == '+';
        // The marker length includes a sign, which is taken off here. 1234.5 under "0.00E+00" has
        // exponent 4 - 1 = 3 and prints "1.23E+03".
        const int zeros = static_cast<int>(marker) - (section[i + 1] == '0' ? 0 : 1);
        const int exponent = IsZero(d) ? 0 : d.intDigits - shape.decimalPos;
        out += c;
        out += ExponentText(exponent, std::min(zeros, 10), plus);
        scientificPending = false;
      } else {
        out += section.substr(i, marker + 1);  // only the first marker is the exponent
      }
      i += marker;
    } else {
      out += c;
    }
  }
  return out;
}

// Returns -1 for anything but a number from 0 to 99. Testing the limit at each digit keeps a long
// run of digits from overflowing `v`.
int ParsePrecision(std::string_view digits, int fallback) {
  if (digits.empty()) return fallback;
  int v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
    if (v > 99) return -1;
  }
  return v;
}

}  // namespace

Digits FromDouble(double value) { return FromBinaryFloat(value, false); }
Digits FromFloat(float value) { return FromBinaryFloat(value, true); }

Digits FromFloatSignificant(float value, int significant) {
  if (value == 0 || significant < 1) return FromFloat(value);
  char buf[64];
  // The precision counts digits after the leading one, hence the minus one. Rounding the exact
  // value avoids rounding the shortest digits a second time.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
  Digits d = FromScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)), std::signbit(value));
  d.isFloat = true;
  return d;
}

Digits FromUnsigned(unsigned long long value) {
  Digits d;
  d.isInteger = true;
  d.digits = std::to_string(value);
  d.intDigits = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

Digits FromSigned(long long value) {
  // The lowest value has no positive counterpart in long long, so 1 is added before negating and
  // given back in unsigned arithmetic.
  unsigned long long magnitude =
      value < 0 ? static_cast<unsigned long long>(-(value + 1)) + 1 : static_cast<unsigned long long>(value);
  Digits d = FromUnsigned(magnitude);
  d.negative = value < 0;
  return d;
}

// Expects an optional '-', digits and at most one point, since other characters would be copied
// into `digits`. "-12.50" gives "125" with intDigits 2.
Digits FromDecimalText(std::string_view text) {
  Digits d;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  auto dot = text.find('.');
  d.intDigits = static_cast<int>(dot == std::string_view::npos ? text.size() : dot);
  for (char c : text)
    if (c != '.') d.digits += c;
  Normalize(d);
  if (d.digits.empty()) d.negative = false;
  return d;
}

std::string FormatNumber(const Digits& number, std::string_view format, unsigned long long rawUnsigned,
                         bool haveRaw) {
  if (format.empty()) return General(number, 0);
  char kind = format[0];
  bool standard = ((kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z'));
  // -2 means no precision was given, so each specifier picks its default; -1 sends the format to
  // Custom, as with "0.00" or "N2x".
  int precision = standard ? ParsePrecision(format.substr(1), -2) : -1;
  if (!standard || precision == -1) return Custom(number, format);
  switch (kind) {
    case 'F': case 'f':
      return Fixed(number, precision == -2 ? 2 : precision, false);
    case 'N': case 'n':
      return Fixed(number, precision == -2 ? 2 : precision, true);
    case 'P': case 'p': {
      Digits d = number;
      // Raising intDigits by 2 multiplies by 100: 0.1234 gives "12.34 %". Zero must keep its
      // intDigits at 0.
      if (!IsZero(d)) d.intDigits += 2;
      return Fixed(d, precision == -2 ? 2 : precision, true) + " %";
    }
    case 'D': case 'd': {
      if (!number.isInteger) throw FormatException("Format specifier was invalid.");
      std::string ip = IntegerPart(number);
      // The width leaves out the sign, so -5 under D3 is "-005". The default 1 turns the empty
      // integer part of zero into "0".
      int width = precision == -2 ? 1 : precision;
      if (static_cast<int>(ip.size()) < width) ip.insert(0, static_cast<size_t>(width) - ip.size(), '0');
      return number.negative ? "-" + ip : ip;
    }
    case 'X': case 'x': {
      if (!number.isInteger || !haveRaw) throw FormatException("Format specifier was invalid.");
      const char* hex = kind == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string out;
      // Hex comes from the caller's raw bits, whatever `number.negative` says. The loop body runs
      // once even for zero, giving "0".
      unsigned long long v = rawUnsigned;
      do {
        out.insert(out.begin(), hex[v & 15]);
        v >>= 4;
      } while (v);
      int width = precision == -2 ? 1 : precision;
      if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<size_t>(width) - out.size(), '0');
      return out;
    }
    case 'E': case 'e':
      return Scientific(number, precision == -2 ? 6 : precision, true, kind, 3);
    case 'G':
    case 'g': return General(number, precision == -2 ? 0 : precision, kind == 'G' ? 'E' : 'e');
    case 'R':
    case 'r': {
      Digits shortest = number;
      shortest.isFloat = false;  // every digit the value needs, float or not
      return General(shortest, 0, kind == 'R' ? 'E' : 'e');
    }
    case 'C':
    case 'c': {
      // The invariant currency: "¤1,234.57", negative "(¤1,234.57)".
      Digits magnitude = number;
      magnitude.negative = false;
      std::string text = "\xC2\xA4" + Fixed(magnitude, precision == -2 ? 2 : precision, true);
      // The parentheses depend on the rounded value: -0.001 at two places shows as zero without
      // them.
      Digits rounded = number;
      RoundFraction(rounded, precision == -2 ? 2 : precision);
      return number.negative && !IsZero(rounded) ? "(" + text + ")" : text;
    }
    default:
      throw FormatException("Format specifier was invalid.");
  }
}

}  // namespace Vornek::Framework::Text::detail
