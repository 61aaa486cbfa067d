// Token balances and prices as whole hundredths, so sums never drift: the wire carries
// doubles (12.5 tokens) and decimal texts ("4.99"), the database integers (1250, 499).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Backend {

using Cents = int64_t;

// Largest amount accepted from the wire: far beyond any balance, far below overflow.
inline constexpr Cents MAX_CENTS = 100'000'000'000;  // one billion

// nullopt for NaN, infinities, negatives, more than two decimals or more than MAX_CENTS.
std::optional<Cents> CentsFromDouble(double value);
// "4.99", "5", "12.50", "0.5"; nullopt for anything else (signs, exponents, 3 decimals).
std::optional<Cents> CentsFromDecimalText(std::string_view text);
double CentsToDouble(Cents cents);
// "4.99", "5.00".
std::string CentsToText(Cents cents);

}  // namespace Backend
