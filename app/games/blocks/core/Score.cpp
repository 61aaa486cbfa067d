/*
 * Converts a scaled score back to an integer without leaving its range, and maps a line count to
 * its message by table.
 */
#include "app/games/blocks/core/Score.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vornek::Quintar::Blocks {

uint32_t ScaleScore(float factor, uint32_t score) {
  const float product = factor * static_cast<float>(score);
  if (!(product > 0)) return 0;  // also NaN
  // 2^32 is exact as a float, while the largest uint32_t is not; casting a product this big would
  // be undefined.
  if (product >= 4294967296.0f) return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(product);
}

LineMessage LineMessageFor(int lines) {
  static constexpr std::array<LineMessage, 7> BY_LINES = {LineMessage::None,  LineMessage::None,
                                                          LineMessage::Good,  LineMessage::Great,
                                                          LineMessage::Great, LineMessage::Excellent,
                                                          LineMessage::Excellent};
  // A count of 8 reads entry 6 and a negative one entry 0.
  return BY_LINES[static_cast<size_t>(std::clamp(lines, 0, 6))];
}

}  // namespace Vornek::Quintar::Blocks
