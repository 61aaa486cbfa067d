// Fixed-point decimal for money: prices and amounts that are parsed, compared or
// turned into cents. Keeps the scale it was written with ("1.50" prints "1.50"),
// compares by value (1.5 == 1.50), and reports overflow instead of wrapping.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vornek::Framework {

class Decimal {
 public:
  static constexpr int MAX_SCALE = 18;

  constexpr Decimal() = default;
  // units / 10^scale; scale in [0, MAX_SCALE].
  static Decimal FromUnits(int64_t units, int scale);
  static Decimal FromInt(int64_t value) { return FromUnits(value, 0); }
  static Decimal FromCents(int64_t cents) { return FromUnits(cents, 2); }
  // Through the shortest text that round-trips the double (0.1 -> "0.1").
  static Decimal FromDouble(double value);

  // Invariant text: optional sign, digits, optional '.' and digits; surrounding
  // white space allowed; no thousands separators, no exponent.
  static std::optional<Decimal> TryParse(std::string_view text);
  // Throws std::invalid_argument on text TryParse rejects.
  static Decimal Parse(std::string_view text);

  int64_t Units() const { return _units; }
  int Scale() const { return _scale; }
  bool IsZero() const { return _units == 0; }
  bool IsNegative() const { return _units < 0; }

  // Rounded half away from zero to `places` fraction digits (scale becomes `places`
  // when it was larger).
  Decimal Round(int places) const;
  // Whole cents, half away from zero.
  int64_t ToCents() const;
  double ToDouble() const;
  std::string ToString() const;

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return Compare(a, b) <=> 0;
  }

 private:
  static int Compare(const Decimal& a, const Decimal& b);

  int64_t _units = 0;
  int _scale = 0;
};

// A balance held as a double moved by a decimal amount, so that a payment and its refund
// leave no binary rounding behind (0.3 - 0.1 is 0.2). A balance beyond the decimal's range
// moves in plain arithmetic.
double MoveBalance(double balance, const Decimal& delta);

}  // namespace Vornek::Framework
