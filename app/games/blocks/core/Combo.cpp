/*
 * Counts clearing and failing moves and derives the score factor and combo mode from them; each
 * step returns what it switched.
 */
#include "app/games/blocks/core/Combo.h"

#include <limits>

namespace Vornek::Quintar::Blocks {

namespace {
uint32_t Increment(uint32_t value) { return value == std::numeric_limits<uint32_t>::max() ? value : value + 1; }
}  // namespace

ComboStep ComboState::Increase() {
  ComboStep step;
  _successfulComboStreak = Increment(_successfulComboStreak);
  // A success between failures makes the shutdown count start again.
  _failedComboStreak = 0;
  _series = Increment(_series);
  // In 64 bits: a large multiplier must not wrap the factor around to a small one.
  _modificator = static_cast<float>(uint64_t{_series} * _rules.multiplier);
  step.showComboMessage = _series > 1;
  // With activationSeries 3 the third increase in a row switches the mode on; 0 and 1 both do so
  // on the first.
  if (_successfulComboStreak >= _rules.activationSeries && !_active) {
    _active = true;
    step.modeSwitchedOn = true;
  }
  return step;
}

ComboStep ComboState::Fail() {
  ComboStep step;
  if (_active) {
    _failedComboStreak = Increment(_failedComboStreak);
    if (_failedComboStreak >= _rules.shutdownSeries) {
      _active = false;
      step.modeSwitchedOff = true;
    }
  }
  // Also true when the mode ended just above, so the next activation counts from 0.
  if (!_active) Reset();
  return step;
}

void ComboState::Reset() {
  _successfulComboStreak = 0;
  _failedComboStreak = 0;
  _active = false;
  _series = 0;
  _modificator = 0;
}

}  // namespace Vornek::Quintar::Blocks
