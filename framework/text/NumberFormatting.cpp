// Standard (N, F, D, G, R, E, P, X) and custom ("0.##", "#,##0") numeric formats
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

void Normalize(Digits& d) {
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.intDigits -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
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
  d.intDigits = exponent + 1;
  Normalize(d);
  return d;
}

template <class F>
Digits FromBinaryFloat(F value, bool isFloat) {
  Digits d;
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
  int keep = d.intDigits + frac;
  if (keep >= static_cast<int>(d.digits.size())) return;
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
      d.digits.insert(d.digits.begin(), '1');
      ++d.intDigits;
    }
  }
  Normalize(d);
}

void RoundSignificant(Digits& d, int significant) {
  if (static_cast<int>(d.digits.size()) > significant) RoundFraction(d, significant - d.intDigits);
}

std::string IntegerPart(const Digits& d) {
  if (d.intDigits <= 0) return "";
  std::string s = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(d.intDigits)));
  s.append(static_cast<size_t>(d.intDigits) - s.size(), '0');
  return s;
}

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

std::string General(Digits d, int precision) {
  // precision 0: shortest round-trip digits, exponent form from 15 (7 for float) digits
  // or from the number of digits the value needs, whichever is more (16777216f stays whole).
  int limit = precision > 0 ? precision : (d.isInteger ? 1 << 20 : (d.isFloat ? 7 : 15));
  if (precision <= 0) limit = std::max(limit, static_cast<int>(d.digits.size()));
  if (precision > 0) RoundSignificant(d, precision);
  if (IsZero(d)) return "0";
  int exponent = d.intDigits - 1;
  std::string out;
  if (exponent >= limit || exponent < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += "E" + ExponentText(exponent, 2, true);
  } else {
    std::string ip = IntegerPart(d);
    out = ip.empty() ? "0" : ip;
    std::string fp = FractionPart(d);
    if (!fp.empty()) out += "." + fp;
  }
  return d.negative ? "-" + out : out;
}

// --- custom formats -------------------------------------------------------

struct Section {
  std::string_view text;
};

std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

std::string Custom(const Digits& number, std::string_view format) {
  auto sections = SplitSections(format);
  std::string_view section = sections[0];
  bool useSign = true;
  if (sections.size() >= 3 && IsZero(number) && !sections[2].empty()) {
    section = sections[2];
  } else if (sections.size() >= 2 && number.negative && !IsZero(number) && !sections[1].empty()) {
    section = sections[1];
    useSign = false;
  }

  // First pass: shape of the number part.
  int intPlaceholders = 0, minInt = 0, maxFrac = 0, minFrac = 0, scaleDown = 0, percent = 0;
  bool seenPoint = false, grouping = false, firstZeroSeen = false;
  int pendingCommas = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '\'' || c == '"') {
      size_t end = section.find(c, i + 1);
      i = end == std::string_view::npos ? section.size() : end;
      continue;
    }
    if (c == '0' || c == '#') {
      if (!seenPoint) {
        if (pendingCommas > 0 && intPlaceholders > 0) grouping = true;
        pendingCommas = 0;
        ++intPlaceholders;
        if (c == '0' && !firstZeroSeen) firstZeroSeen = true;
        if (firstZeroSeen) ++minInt;
      } else {
        ++maxFrac;
        if (c == '0') minFrac = maxFrac;
      }
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      scaleDown += pendingCommas;
      pendingCommas = 0;
    } else if (c == ',' && !seenPoint) {
      ++pendingCommas;
    } else if (c == '%') {
      ++percent;
    }
  }
  if (!seenPoint) scaleDown += pendingCommas;

  Digits d = number;
  d.intDigits += 2 * percent - 3 * scaleDown;
  if (IsZero(d)) d.intDigits = 0;
  RoundFraction(d, maxFrac);
  std::string ip = IntegerPart(d);
  if (static_cast<int>(ip.size()) < minInt) ip.insert(0, static_cast<size_t>(minInt) - ip.size(), '0');
  std::string fp = FractionPart(d);
  if (static_cast<int>(fp.size()) < minFrac) fp.append(static_cast<size_t>(minFrac) - fp.size(), '0');

  std::string out;
  if (useSign && d.negative && !IsZero(d)) out += '-';
  int intSeen = 0, fracSeen = 0;
  seenPoint = false;
  const int n = static_cast<int>(ip.size());
  auto emitIntDigit = [&](int posFromRight) {
    out += ip[static_cast<size_t>(n - 1 - posFromRight)];
    if (grouping && posFromRight > 0 && posFromRight % 3 == 0) out += ',';
  };
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '\\') {
      if (i + 1 < section.size()) out += section[++i];
      continue;
    }
    if (c == '\'' || c == '"') {
      size_t end = section.find(c, i + 1);
      if (end == std::string_view::npos) end = section.size();
      out += section.substr(i + 1, end - i - 1);
      i = end;
      continue;
    }
    if (c == '0' || c == '#') {
      if (!seenPoint) {
        int slot = intPlaceholders - 1 - intSeen;  // position from the right
        if (intSeen == 0) {
          for (int p = n - 1; p >= slot && p >= 0; --p) emitIntDigit(p);
        } else if (slot < n) {
          emitIntDigit(slot);
        }
        ++intSeen;
      } else {
        if (fracSeen < static_cast<int>(fp.size())) out += fp[static_cast<size_t>(fracSeen)];
        ++fracSeen;
      }
    } else if (c == '.') {
      if (!seenPoint) {
        seenPoint = true;
        if (!fp.empty()) out += '.';
      }
    } else if (c == ',') {
      // grouping or scaling, already applied
    } else {
      out += c;
    }
  }
  return out;
}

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

Digits FromUnsigned(unsigned long long value) {
  Digits d;
  d.isInteger = true;
  d.digits = std::to_string(value);
  d.intDigits = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

Digits FromSigned(long long value) {
  unsigned long long magnitude =
      value < 0 ? static_cast<unsigned long long>(-(value + 1)) + 1 : static_cast<unsigned long long>(value);
  Digits d = FromUnsigned(magnitude);
  d.negative = value < 0;
  return d;
}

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
  int precision = standard ? ParsePrecision(format.substr(1), -2) : -1;
  if (!standard || precision == -1) return Custom(number, format);
  switch (kind) {
    case 'F': case 'f':
      return Fixed(number, precision == -2 ? 2 : precision, false);
    case 'N': case 'n':
      return Fixed(number, precision == -2 ? 2 : precision, true);
    case 'P': case 'p': {
      Digits d = number;
      if (!IsZero(d)) d.intDigits += 2;
      return Fixed(d, precision == -2 ? 2 : precision, true) + " %";
    }
    case 'D': case 'd': {
      if (!number.isInteger) throw FormatException("Format specifier was invalid.");
      std::string ip = IntegerPart(number);
      int width = precision == -2 ? 1 : precision;
      if (static_cast<int>(ip.size()) < width) ip.insert(0, static_cast<size_t>(width) - ip.size(), '0');
      return number.negative ? "-" + ip : ip;
    }
    case 'X': case 'x': {
      if (!number.isInteger || !haveRaw) throw FormatException("Format specifier was invalid.");
      const char* hex = kind == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string out;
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
    case 'G': case 'g':
      return General(number, precision == -2 ? 0 : precision);
    case 'R': case 'r':
      return General(number, 0);
    default:
      throw FormatException("Format specifier was invalid.");
  }
}

}  // namespace Vornek::Framework::Text::detail
