// The combo series, its factor and combo mode. Every clearing placement or scoring
// bonus is one Increase, every placement that clears or scores nothing one Fail, a
// field clear one Reset. The mode starts after activationSeries increases in a row
// and ends after shutdownSeries failures in a row; while it is on, a failure keeps the
// series and factor.
//
//   ComboState combo(ComboRules::From(tuning));
//   ComboStep step = combo.Increase();
//   if (step.showComboMessage) ShowCombo(combo.Series());
#pragma once

#include <cstdint>

#include "app/games/blocks/core/BlocksRemoteConfigVariant.h"

namespace Vornek::Quintar::Blocks {

struct ComboRules {
  uint32_t activationSeries = 0;
  uint32_t shutdownSeries = 0;
  uint32_t multiplier = 0;

  static ComboRules From(const BlocksRemoteConfigVariant& tuning) {
    return {tuning.comboModeActivationSeries, tuning.comboModeShutdownSeries, tuning.comboMultiplier};
  }
};

struct ComboStep {
  bool showComboMessage = false;  // the series is now above 1
  bool modeSwitchedOn = false;
  bool modeSwitchedOff = false;
};

class ComboState {
 public:
  explicit ComboState(ComboRules rules) : _rules(rules) {}

  bool Active() const { return _active; }
  uint32_t Series() const { return _series; }
  // Series x multiplier while anything is in the series, else 0.
  float Modificator() const { return _modificator; }

  // Series + 1 and the factor follow; then the mode may switch on.
  ComboStep Increase();
  // Outside combo mode (or when this failure ends it) the series resets to 0.
  ComboStep Fail();
  void Reset();

 private:
  ComboRules _rules;
  uint32_t _successfulComboStreak = 0;
  uint32_t _failedComboStreak = 0;
  bool _active = false;
  uint32_t _series = 0;
  float _modificator = 0;
};

}  // namespace Vornek::Quintar::Blocks
