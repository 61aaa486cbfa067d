/*
 * Puts figures and bonuses into a Panel's slots, directly or with a received wave, and checks
 * which slots count as used and whether a move is left. A slot with nothing in it counts as used,
 * so AllUsed holds once everything put in has been played.
 */
#include <gtest/gtest.h>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/Panel.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

TEST(PanelTest, EmptyPanelCountsAsUsedAndAWaveFillsOnlyItsSlots) {
  Panel panel;
  EXPECT_TRUE(panel.AllUsed());
  Wave wave;
  wave.bonus = SpawnedBonus{{BonusType::Bomb, "Bomb", 1.0f}, 2};
  wave.figures[0] = FigureFromRows({"#"});
  panel.Receive(wave);
  EXPECT_FALSE(panel.IsUsed(0));
  EXPECT_TRUE(panel.IsUsed(1));  // left empty by the wave
  EXPECT_FALSE(panel.IsUsed(2));
  panel.Use(0);
  EXPECT_FALSE(panel.Figure(0));
  EXPECT_FALSE(panel.AllUsed());
  panel.Use(2);
  EXPECT_TRUE(panel.AllUsed());
}

TEST(PanelTest, AnyMoveLeft) {
  // Rows are written from top to bottom, so the one free cell is (7, 0): a dot fits there, a bar
  // of two nowhere.
  const Field blockedButOne = FieldFromRows({
      "########", "########", "########", "########", "########", "########", "########", "#######.",
  });
  struct Case {
    const char* name;
    bool dot, bar, bonus, dotUsed;
    bool expected;
  };
  const Case cases[] = {
      {"a figure that fits", true, true, false, false, true},
      {"only figures that do not fit", false, true, false, false, false},
      {"a fitting figure already used", true, true, false, true, false},
      {"a bonus is always a move", false, true, true, false, true},
  };
  for (const auto& c : cases) {
    Panel panel;
    if (c.dot) panel.SetFigure(0, FigureFromRows({"#"}));
    if (c.bar) panel.SetFigure(1, FigureFromRows({"##"}));
    if (c.bonus) panel.SetBonus(2, {BonusType::Ufo, "Ufo", 1.0f});
    // Using the dot empties its slot, so only the bar is left to look for a place.
    if (c.dotUsed) panel.Use(0);
    EXPECT_EQ(panel.AnyMoveLeft(blockedButOne), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
