#include "backend/core/Money.h"

#include <cmath>

namespace Backend {

std::optional<Cents> CentsFromDouble(double value) {
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  const double scaled = value * 100.0;
  if (scaled > static_cast<double>(MAX_CENTS)) return std::nullopt;
  const double rounded = std::round(scaled);
  // The double nearest to a two-decimal amount is within a hair of its hundredths.
  if (std::fabs(scaled - rounded) > 1e-6 * std::max(1.0, rounded)) return std::nullopt;
  return static_cast<Cents>(rounded);
}

std::optional<Cents> CentsFromDecimalText(std::string_view text) {
  size_t dot = text.find('.');
  std::string_view whole = text.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  if (whole.empty() || whole.size() > 9 || fraction.size() > 2) return std::nullopt;
  if (dot != std::string_view::npos && fraction.empty()) return std::nullopt;
  Cents cents = 0;
  for (char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  for (size_t i = 0; i < 2; ++i) {
    char c = i < fraction.size() ? fraction[i] : '0';
    if (c < '0' || c > '9') return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  return cents;
}

double CentsToDouble(Cents cents) { return static_cast<double>(cents) / 100.0; }

// Amounts are never negative. Built without inserting into a short string, which g++ 12's
// -Wrestrict misreads as an overlapping copy.
std::string CentsToText(Cents cents) {
  const Cents hundredths = cents % 100;
  return std::to_string(cents / 100) + (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths);
}

}  // namespace Backend
