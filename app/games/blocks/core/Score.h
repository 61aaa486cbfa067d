// Score arithmetic shared by lines and bonuses. Scores are unsigned 32-bit; sums
// saturate instead of wrapping, and a factor times a score is truncated toward zero
// in single precision, as the game always computed it (6 x 18 = 108, 1.5 x 16 = 24).
#pragma once

#include <cstdint>
#include <limits>

namespace Vornek::Quintar::Blocks {

constexpr uint32_t POINTS_PER_LINE = 10;

constexpr uint32_t SaturatingAdd(uint32_t a, uint32_t b) {
  return b > std::numeric_limits<uint32_t>::max() - a ? std::numeric_limits<uint32_t>::max() : a + b;
}

// factor x score, truncated; 0 for a negative or NaN product, the maximum above it.
uint32_t ScaleScore(float factor, uint32_t score);

// A line or bonus score with the combo factor applied while combo mode is on (the
// factor in force at the drop, before that drop's own combo step).
inline uint32_t ComboScore(uint32_t score, bool comboActive, float comboModificator) {
  return comboActive ? ScaleScore(comboModificator, score) : score;
}

// The word shown with a line score: none for 0 or 1 line, then Good (2), Great (3, 4),
// Excellent (5 and more).
enum class LineMessage { None, Good, Great, Excellent };
LineMessage LineMessageFor(int lines);

}  // namespace Vornek::Quintar::Blocks
