/*
 * Does exact decimal arithmetic on a 64-bit count of units and a scale, the number of fraction
 * digits. Addition, subtraction and comparison first bring both operands to the larger scale in
 * 128-bit integers, and results that must be stored pass back through a range check that throws.
 * Doubles enter and leave as text, so the parser and the printer also define those conversions.
 * Trailing zeros are not removed, so the scale of a result depends on its operands.
 */
#include "framework/text/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Vornek::Framework {
namespace {

__extension__ typedef __int128 Wide;

// n may be at most 18, as 10^19 no longer fits in 64 bits; the MAX_SCALE limit keeps the callers
// within that.
constexpr int64_t Pow10(int n) {
  int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

int64_t Narrow(Wide v) {
  if (v > INT64_MAX || v < INT64_MIN) throw std::overflow_error("Decimal: value out of range");
  return static_cast<int64_t>(v);
}

// scale must not be below the value's own scale, because a negative power would leave the units
// unscaled. The product stays below 10^37, well inside 128 bits.
Wide Scaled(const Decimal& d, int scale) {
  return static_cast<Wide>(d.Units()) * Pow10(scale - d.Scale());
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

Decimal Decimal::FromUnits(int64_t units, int scale) {
  if (scale < 0 || scale > MAX_SCALE) throw std::out_of_range("Decimal: scale out of range");
  Decimal d;
  d._units = units;
  d._scale = scale;
  return d;
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("Decimal: not a finite number");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (res.ec != std::errc()) throw std::overflow_error("Decimal: value out of range");
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  // Very small values give more fraction digits than we keep: round them away.
  auto dot = text.find('.');
  if (dot != std::string_view::npos && text.size() - dot - 1 > static_cast<size_t>(MAX_SCALE)) {
    std::string cut(text.substr(0, dot + 1 + MAX_SCALE + 1));
    auto parsed = TryParse(cut.substr(0, cut.size() - 1));
    if (!parsed) throw std::overflow_error("Decimal: value out of range");
    int last = cut.back() - '0';
    // The nineteenth fraction digit alone decides the rounding. The step takes its sign from value
    // because the cut text may have parsed to zero, which has lost the minus.
    if (last >= 5) {
      Decimal step = FromUnits(value < 0 ? -1 : 1, MAX_SCALE);
      return *parsed + step;
    }
    return *parsed;
  }
  auto parsed = TryParse(text);
  if (!parsed) throw std::overflow_error("Decimal: value out of range");
  return *parsed;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && IsSpace(text[i])) ++i;
  while (n > i && IsSpace(text[n - 1])) --n;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  Wide units = 0;
  int scale = 0;
  bool anyDigit = false, inFraction = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == '.') {
      if (inFraction) return std::nullopt;
      inFraction = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    anyDigit = true;
    if (inFraction) {
      if (++scale > MAX_SCALE) return std::nullopt;
    }
    units = units * 10 + (c - '0');
    // Allows one more than INT64_MAX, since the sign is applied later and INT64_MIN has that
    // magnitude. Testing after each digit also keeps units from overflowing on long input.
    if (units > static_cast<Wide>(INT64_MAX) + 1) return std::nullopt;
  }
  // "5." and ".5" pass, while a lone sign, a lone point or blank text does not.
  if (!anyDigit) return std::nullopt;
  if (negative) units = -units;
  if (units > INT64_MAX || units < INT64_MIN) return std::nullopt;
  return FromUnits(static_cast<int64_t>(units), scale);
}

Decimal Decimal::Parse(std::string_view text) {
  auto d = TryParse(text);
  if (!d) throw std::invalid_argument("Decimal: not a decimal number: '" + std::string(text) + "'");
  return *d;
}

Decimal Decimal::Round(int places) const {
  if (places < 0) places = 0;
  if (places >= _scale) return *this;
  int64_t div = Pow10(_scale - places);
  int64_t q = _units / div, r = _units % div;
  // The remainder has the sign of the units, so its magnitude is compared: -1.25 to one place has
  // q -12 and r -5, and becomes -1.3.
  if (std::llabs(r) * 2 >= div) q += _units < 0 ? -1 : 1;
  return FromUnits(q, places);
}

int64_t Decimal::ToCents() const {
  Decimal r = Round(2);
  // Round leaves a smaller scale alone, so 1.5 still has to be scaled up from 15 to 150 cents.
  return Narrow(Scaled(r, 2));
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

std::string Decimal::ToString() const {
  Wide v = _units;
  bool negative = v < 0;
  // Negating in 128 bits is what makes INT64_MIN printable.
  if (negative) v = -v;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v > 0);
  if (_scale > 0) {
    // Zeros are added until one digit stands before the point: 5 units at scale 2 become "005",
    // then "0.05".
    if (digits.size() <= static_cast<size_t>(_scale)) digits.insert(0, _scale - digits.size() + 1, '0');
    digits.insert(digits.size() - _scale, ".");
  }
  return negative ? "-" + digits : digits;
}

Decimal Decimal::operator-() const {
  if (_units == INT64_MIN) throw std::overflow_error("Decimal: value out of range");
  return FromUnits(-_units, _scale);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  int scale = std::max(a.Scale(), b.Scale());
  // Only the aligned result must fit. Adding 10 to a value of scale 18 throws, as 10 needs 10^19
  // units there.
  return Decimal::FromUnits(Narrow(Scaled(a, scale) + Scaled(b, scale)), scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  int scale = std::max(a.Scale(), b.Scale());
  return Decimal::FromUnits(Narrow(Scaled(a, scale) - Scaled(b, scale)), scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  Wide units = static_cast<Wide>(a.Units()) * b.Units();
  // Scales add up: 1.50 * 0.2 is 300 units at scale 3, printed "0.300".
  int scale = a.Scale() + b.Scale();
  if (scale > Decimal::MAX_SCALE) {
    // Drop the extra fraction digits, half away from zero.
    Wide div = Pow10(scale - Decimal::MAX_SCALE);
    Wide q = units / div, r = units % div;
    if ((r < 0 ? -r : r) * 2 >= div) q += units < 0 ? -1 : 1;
    return Decimal::FromUnits(Narrow(q), Decimal::MAX_SCALE);
  }
  return Decimal::FromUnits(Narrow(units), scale);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  int scale = std::max(a._scale, b._scale);
  // The values stay in 128 bits, so comparing does not throw even where adding the same two would.
  Wide x = Scaled(a, scale), y = Scaled(b, scale);
  return x < y ? -1 : (x > y ? 1 : 0);
}

double MoveBalance(double balance, const Decimal& delta) {
  if (std::isfinite(balance)) {
    try {
      // Both std::overflow_error and std::invalid_argument derive from std::exception, so a
      // failure in any of the three steps falls through to the sum below.
      return (Decimal::FromDouble(balance) + delta).ToDouble();
    } catch (const std::exception&) {
      // Out of the decimal's range: plain arithmetic below.
    }
  }
  return balance + delta.ToDouble();
}

}  // namespace Vornek::Framework
