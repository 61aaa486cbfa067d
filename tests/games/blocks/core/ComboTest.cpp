#include <gtest/gtest.h>

#include <string>

#include "app/games/blocks/core/Combo.h"

namespace Vornek::Quintar::Blocks {
namespace {

// A run of steps ('+' a clearing placement, '-' one that clears nothing, 'r' a field
// clear) and the state after each.
struct Step {
  char step;
  uint32_t series;
  float factor;
  bool active;
  bool message;
};

void Play(ComboState& combo, const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    ComboStep result;
    if (s.step == '+') result = combo.Increase();
    if (s.step == '-') result = combo.Fail();
    if (s.step == 'r') combo.Reset();
    SCOPED_TRACE("step " + std::to_string(i) + " '" + s.step + "'");
    EXPECT_EQ(combo.Series(), s.series);
    EXPECT_EQ(combo.Modificator(), s.factor);
    EXPECT_EQ(combo.Active(), s.active);
    EXPECT_EQ(result.showComboMessage, s.message);
  }
}

TEST(ComboTest, ModeStartsAfterActivationSeriesAndEndsAfterShutdownSeriesFailures) {
  ComboState combo({.activationSeries = 3, .shutdownSeries = 2, .multiplier = 2});
  Play(combo, {
                  {'+', 1, 2, false, false},
                  {'+', 2, 4, false, true},  // the second in a row shows the combo
                  {'+', 3, 6, true, true},   // the third switches the mode on: a factor of 6
                  {'-', 3, 6, true, false},  // in the mode one failure keeps series and factor
                  {'+', 4, 8, true, true},   // and a success resets the failures
                  {'-', 4, 8, true, false},
                  {'-', 0, 0, false, false},  // the second failure in a row ends it
              });
}

TEST(ComboTest, OutsideTheModeOneFailureEndsTheSeriesAndResetEndsEverything) {
  ComboState combo({.activationSeries = 3, .shutdownSeries = 2, .multiplier = 2});
  Play(combo, {
                  {'+', 1, 2, false, false},
                  {'+', 2, 4, false, true},
                  {'-', 0, 0, false, false},
                  {'+', 1, 2, false, false},
                  {'+', 2, 4, false, true},
                  {'+', 3, 6, true, true},
                  {'r', 0, 0, false, false},  // a field clear, whatever the mode
                  {'+', 1, 2, false, false},  // and the streak starts again
              });
}

TEST(ComboTest, ModeSwitchesAreReported) {
  ComboState combo({.activationSeries = 1, .shutdownSeries = 1, .multiplier = 3});
  EXPECT_TRUE(combo.Increase().modeSwitchedOn);
  EXPECT_FALSE(combo.Increase().modeSwitchedOn);
  EXPECT_TRUE(combo.Fail().modeSwitchedOff);
  EXPECT_FALSE(combo.Fail().modeSwitchedOff);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
