/*
 * Checks how a figure is built from its config mask, turned and painted, mostly by comparing its
 * cells with a list worked out by hand. FromConfig refuses a bad mask and gives an unpainted
 * figure, RotatedCounterClockwise returns a turned figure and leaves its source alone, and
 * SetBlock replaces a single block. Cell lists are compared in order: row 0 first, x rising within
 * a row.
 */
#include <gtest/gtest.h>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/FigureData.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

// The figure is laid on an empty field, so only its mask and the offset decide the cells.
std::vector<CellPos> CoveredAt(const FigureData& figure, int x, int y) {
  Field field(TestContent().blockConfigs);
  std::vector<CellPos> covered;
  for (const auto& cell : field.GetBlocksPositionsByFigureAtPosition(figure, x, y)) covered.push_back(cell.fieldCell);
  return covered;
}

TEST(FigureDataTest, ConfigMaskListsTheFigureColumnByColumn) {
  struct Case {
    FigureConfig config;
    std::vector<CellPos> coveredAt23;
  };
  const Case cases[] = {
      {{"Wide", 1, 2, 1, {1, 1}}, {{2, 3}, {3, 3}}},
      {{"Tall", 2, 1, 2, {1, 1}}, {{2, 3}, {2, 4}}},
      // Column 0 holds rows 0 and 1, column 1 only row 0; values other than 1 are holes.
      {{"Corner", 3, 2, 2, {1, 1, 1, 2}}, {{2, 3}, {3, 3}, {2, 4}}},
  };
  for (const auto& c : cases) {
    const FigureData figure = FigureData::FromConfig(c.config);
    EXPECT_EQ(CoveredAt(figure, 2, 3), c.coveredAt23) << c.config.figureName;
    EXPECT_EQ(figure.Width(), c.config.width);
    EXPECT_EQ(figure.MainBlockId(), 0);
    EXPECT_FALSE(figure.IsPainted());
  }
}

TEST(FigureDataTest, MaskOfTheWrongSizeIsRefused) {
  EXPECT_THROW(FigureData::FromConfig({"Short", 1, 2, 2, {1, 1, 1}}), BlocksConfigError);
  // -1 x 0 is 0, which matches the empty mask, so comparing the product alone would let this one
  // through.
  EXPECT_THROW(FigureData::FromConfig({"Negative", 1, -1, 0, {}}), BlocksConfigError);
}

TEST(FigureDataTest, RotationTurnsCounterClockwiseAndSwapsTheSize) {
  // An L: the long leg up the left, the foot to the right.
  const FigureData l = FigureFromRows({"#.", "#.", "##"});
  // One turn takes (x, y) to (height - 1 - y, x), with row 0 at the bottom: the foot at (1, 0) in
  // a figure of height 3 lands at (2, 1).
  const std::vector<std::vector<CellPos>> expected = {
      {{0, 0}, {1, 0}, {0, 1}, {0, 2}},  // 0 turns
      {{0, 0}, {1, 0}, {2, 0}, {2, 1}},  // 1: "..#" over "###"
      {{1, 0}, {1, 1}, {0, 2}, {1, 2}},  // 2
      {{0, 0}, {0, 1}, {1, 1}, {2, 1}},  // 3
      {{0, 0}, {1, 0}, {0, 1}, {0, 2}},  // 4 turns: back to the start
  };
  for (int turns = 0; turns <= 4; ++turns) {
    const FigureData turned = l.RotatedCounterClockwise(turns);
    EXPECT_EQ(turned.Cells(), expected[static_cast<size_t>(turns)]) << turns;
    EXPECT_EQ(turned.Width(), turns % 2 ? 3 : 2);
    EXPECT_EQ(turned.Name(), l.Name());
    EXPECT_FALSE(turned.IsPainted());
  }
}

TEST(FigureDataTest, PaintingGivesEveryCellTheColourAndOneCellCanTurnDiamond) {
  FigureData figure = FigureFromRows({"#.", "##"}, BlockData{3, BlockType::Simple, {}, 2, 4});
  EXPECT_EQ(figure.MainBlockId(), 3);
  for (CellPos c : figure.Cells()) EXPECT_EQ(*figure.Block(c.x, c.y), (BlockData{3, BlockType::Simple, c, 2, 4}));
  EXPECT_EQ(figure.Block(1, 1), nullptr);  // a hole

  // The position {5, 5} passed in gives way to the cell (1, 0), and the main block stays 3
  // although one cell now has another id.
  figure.SetBlock({1, 0}, BlockData{DIAMOND_ID, BlockType::Diamond, {5, 5}, 1, 5});
  EXPECT_EQ(*figure.Block(1, 0), (BlockData{DIAMOND_ID, BlockType::Diamond, {1, 0}, 1, 5}));
  EXPECT_EQ(figure.MainBlockId(), 3);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
