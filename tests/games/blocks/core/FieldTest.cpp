/*
 * Checks the Field and the bit-mask functions under it, from full lines to figure placement and
 * trial clears. The fast answers are compared with slow cell-by-cell loops over many random
 * boards, while small drawn fields pin down the edge cases. Drawn rows go from the top down, so
 * the last string is row 0. Random sources have constant seeds.
 */
#include <gtest/gtest.h>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/Field.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

// The bit tricks against a cell-by-cell count on many boards.
TEST(BoardTest, FullLinesMatchACellByCellCount) {
  SeededRandom random(7);
  // Combining three draws sets each bit with a chance of about 7/8, so a given row is full roughly
  // one time in three.
  for (int i = 0; i < 2000; ++i) {
    // Dense boards, so that full lines are common.
    Board b = random.Below(UINT64_MAX) | random.Below(UINT64_MAX) | random.Below(UINT64_MAX);
    // Every third board surely has a full row and every fifth a full column; every fifteenth has
    // both, crossing in one cell.
    if (i % 3 == 0) b |= RowMask(static_cast<int>(random.Below(8)));
    if (i % 5 == 0) b |= ColumnMask(static_cast<int>(random.Below(8)));
    uint8_t rows = 0, columns = 0;
    // k numbers the line and j runs along it: row k holds the cells (j, k), column k the cells (k,
    // j).
    for (int k = 0; k < 8; ++k) {
      bool row = true, column = true;
      for (int j = 0; j < 8; ++j) {
        row = row && (b & CellBit(j, k));
        column = column && (b & CellBit(k, j));
      }
      // Bit k of the result stands for line k, the layout FullRows and FullColumns must return.
      rows |= static_cast<uint8_t>(row << k);
      columns |= static_cast<uint8_t>(column << k);
    }
    ASSERT_EQ(FullRows(b), rows) << std::hex << b;
    ASSERT_EQ(FullColumns(b), columns) << std::hex << b;
  }
}

TEST(FieldTest, NewFieldIsEmptyWithEachCellAtItsPosition) {
  Field field(TestContent().blockConfigs);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(field.Block(x, y), (BlockData{EMPTY_ID, BlockType::Empty, {x, y}, 0, 0}));
    }
  EXPECT_EQ(field.Occupied(), 0u);
  // Columns end at 7; reading past them throws instead of returning some other cell.
  EXPECT_THROW(field.Block(8, 0), std::out_of_range);
}

TEST(FieldTest, RefusesContentWithoutAnEmptyBlock) {
  // A try block instead of EXPECT_THROW, so that the message can be checked too.
  try {
    Field field({{1, BlockType::Simple, "blue", 1, 1}});
    FAIL();
  } catch (const BlocksConfigError& e) {
    EXPECT_STREQ(e.what(), "There are no empty blocks in the config");
  }
}

TEST(FieldTest, OnlySimpleAndHigherCompleteALine) {
  struct Case {
    const char* row;
    bool full;
  };
  // A blocked cell keeps a line from being full just as an empty one does, while diamond and
  // special blocks count as filled.
  const Case cases[] = {
      {"########", true}, {"#######.", false}, {"#######X", false}, {"#######D", true}, {"S######D", true},
  };
  for (const auto& c : cases) {
    Field field = FieldFromRows({"........", "........", "........", "........", "........", "........", "........", c.row});
    EXPECT_EQ(field.CanDestroyHorizontalLine(0), c.full) << c.row;
    // The seven other rows are empty, so no column can be full and the count depends on row 0
    // alone.
    EXPECT_EQ(field.GetDestroyedLinesCount(), c.full ? 1 : 0) << c.row;
  }
}

TEST(FieldTest, ACrossingCellIsListedOnceForItsRowAndOnceForItsColumn) {
  Field field = FieldFromRows({
      "..#.....",
      "..#.....",
      "..#.....",
      "..#.....",
      "########",
      "..#.....",
      "..#.....",
      "..#.....",
  });
  EXPECT_EQ(field.GetDestroyedLinesCount(), 2);
  const auto positions = field.GetDestroyedLinesBlocksPositions();
  // Only 15 cells are filled, but (2, 3) lies on both lines and is listed twice: 8 + 8 = 16.
  ASSERT_EQ(positions.size(), 16u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(positions[static_cast<size_t>(i)], (CellPos{i, 3}));      // the row first, x ascending
    EXPECT_EQ(positions[static_cast<size_t>(8 + i)], (CellPos{2, i}));  // then the column, y ascending
  }
}

TEST(FieldTest, FitAtAPosition) {
  const Field field = FieldFromRows({
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      ".X......",
      "#.......",
  });
  // Its cells are (0,0), (1,0) and (0,1). Placed at (1, 0), the last of them lands on the blocked
  // cell (1, 1).
  const FigureData corner = FigureFromRows({"#.", "##"});
  struct Case {
    int x, y;
    bool fits;
  };
  // At (6, 6) the figure reaches column 7 and row 7, the last place where it still fits.
  const Case cases[] = {
      {1, 0, false},  // over the blocked cell
      {0, 0, false},  // over the filled cell
      {2, 0, true},   {6, 6, true},
      {7, 0, false},  // a column off the field
      {0, 7, false},  // a row off the field
      {-1, 2, false},
  };
  for (const auto& c : cases) EXPECT_EQ(field.CanPlaceFigureAtPosition(corner, c.x, c.y), c.fits) << c.x << "," << c.y;
  // Holes may lie over occupied cells.
  EXPECT_TRUE(field.CanPlaceFigureAtPosition(FigureFromRows({"#.", ".#"}), 0, 0));
  // A figure without cells fits anywhere.
  EXPECT_TRUE(field.CanPlaceFigureAtPosition(FigureData(), 0, 0));
  EXPECT_TRUE(field.CanPlaceFigure(FigureData()));
}

TEST(FieldTest, CanPlaceFigureAgreesWithTestingEveryPosition) {
  const auto content = TestContent();
  std::vector<FigureData> figures;
  // Eight figures in four turns make 32, and the one with holes below makes 33.
  for (const auto& config : content.figureConfigs)
    for (int turns = 0; turns < 4; ++turns) figures.push_back(FigureData::FromConfig(config).RotatedCounterClockwise(turns));
  figures.push_back(FigureFromRows({"#.#", "...", "#.#"}));  // a figure with holes
  SeededRandom random(3);
  for (int i = 0; i < 300; ++i) {
    Field field(content.blockConfigs);
    // The fill chance climbs from 45 to 94 percent and starts over every 50 boards, which gives
    // both roomy and nearly full fields.
    for (int cell = 0; cell < 64; ++cell)
      if (random.Below(100) < 45 + static_cast<uint64_t>(i % 50)) field.SetBlock(CellAt(cell), SimpleBlock());
    for (const auto& figure : figures) {
      bool any = false, anyClears = false;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          bool fits = true;
          for (CellPos c : figure.Cells()) {
            const int fx = x + c.x, fy = y + c.y;
            // The order matters: Block throws outside the field, so the inside test has to come
            // first and stop the evaluation.
            fits = fits && IsInsideField(fx, fy) && field.Block(fx, fy).type == BlockType::Empty;
          }
          ASSERT_EQ(field.CanPlaceFigureAtPosition(figure, x, y), fits);
          any = any || fits;
          // Clears count only where the figure fits, the same condition
          // CanPlaceFigureWithDestroyLines must apply.
          if (fits) anyClears = anyClears || !field.GetDestroyedLinesBlocksPositionsByFigure(figure, x, y).empty();
        }
      ASSERT_EQ(field.CanPlaceFigure(figure), any);
      ASSERT_EQ(field.CanPlaceFigureWithDestroyLines(figure), anyClears);
    }
  }
}

TEST(FieldTest, OnAFullFieldNothingFitsOnAnEmptyOneEverything) {
  auto content = TestContent();
  Field field(content.blockConfigs);
  for (const auto& config : content.figureConfigs) EXPECT_TRUE(field.CanPlaceFigure(FigureData::FromConfig(config)));
  // A full 8 x 8 figure has just one possible position, (0, 0).
  EXPECT_TRUE(field.CanPlaceFigure(FigureFromRows(std::vector<std::string>(8, "########"))));
  // Nine cells high is more than the field has rows, so even an empty field cannot take it.
  EXPECT_FALSE(field.CanPlaceFigure(FigureFromRows(std::vector<std::string>(9, "#"))));
  for (int cell = 0; cell < 64; ++cell) field.SetBlock(CellAt(cell), SimpleBlock());
  EXPECT_FALSE(field.CanPlaceFigure(FigureFromRows({"#"})));
}

TEST(FieldTest, TrialOfLinesLeavesTheFieldAsItWas) {
  const std::vector<std::string> rows = {
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "......#.",
      "######..",
  };
  const Field field = FieldFromRows(rows);
  // Placed at (6, 0) it fills (6,0), (7,0) and (7,1), which completes row 0. Its hole lies over
  // the filled cell (6, 1), which does not prevent the fit.
  const FigureData corner = FigureFromRows({".#", "##"});
  const auto lines = field.GetDestroyedLinesBlocksPositionsByFigure(corner, 6, 0);
  EXPECT_EQ(lines.size(), 8u);  // row 0
  // Compared after each of the two calls, since either could leave trial blocks behind.
  EXPECT_EQ(RowsOf(field), rows);
  EXPECT_EQ(field.GetDestroyedLinesCount(), 0);
  EXPECT_TRUE(field.CanPlaceFigureWithDestroyLines(corner));
  EXPECT_EQ(RowsOf(field), rows);
  // Where the figure does not fit nothing would be cleared.
  EXPECT_TRUE(field.GetDestroyedLinesBlocksPositionsByFigure(corner, 5, 0).empty());
}

TEST(FieldTest, FigureCellsOnTheFieldSkipThoseOutside) {
  Field field(TestContent().blockConfigs);
  const FigureData corner = FigureFromRows({"#.", "##"});  // cells (0,0) (1,0) (0,1)
  // Each pair gives the cell within the figure and then its place on the field: (0, 1) dropped at
  // (2, 3) is (2, 4).
  EXPECT_EQ(field.GetBlocksPositionsByFigureAtPosition(corner, 2, 3),
            (std::vector<FigureCellOnField>{{{0, 0}, {2, 3}}, {{1, 0}, {3, 3}}, {{0, 1}, {2, 4}}}));
  // From the top right corner the other two cells would land on column 8 and row 8, so only the
  // first is listed.
  EXPECT_EQ(field.GetBlocksPositionsByFigureAtPosition(corner, 7, 7), (std::vector<FigureCellOnField>{{{0, 0}, {7, 7}}}));
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
