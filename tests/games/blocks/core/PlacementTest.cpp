/*
 * Follows a drop through the rules: PlaceFigure writes the figure's blocks and adds up their place
 * points, ClearLines empties the complete rows and columns and scores them, and LineMessageFor and
 * ComboScore turn the line count and the score into a message and a final number. ClearLines has
 * to be called after the placement, as PlaceFigure leaves completed lines standing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/Placement.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

const std::vector<std::string> EMPTY_ROWS(8, "........");

// `score` holds line and destroy points but no place points. `clearedCells` counts visits, so a
// cell where a row and a column cross counts twice.
struct LineCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::string> figure;
  CellPos origin;
  int lines;
  uint32_t score;
  size_t clearedCells;
  LineMessage message;
};

TEST(PlacementTest, LineScores) {
  // A line gives 10 and each visited cell its destroy points. The diamond's row makes 10 + 7 x 1 +
  // 5 = 22, three rows make 30 + 24 = 54.
  const LineCase cases[] = {
      {"one row: 10 + 8 x 1",
       {"........", "........", "........", "........", "........", "........", "........", "#######."},
       {"#"}, {7, 0}, 1, 18, 8, LineMessage::None},
      {"a row and a column: 20 + 15 cells + the empty block's 0 for the crossing",
       {"....#...", "....#...", "....#...", "....#...", "####.###", "....#...", "....#...", "....#..."},
       {"#"}, {4, 3}, 2, 35, 16, LineMessage::Good},
      {"a diamond gives its own destroy points",
       {"........", "........", "........", "........", "........", "........", "........", "D######."},
       {"#"}, {7, 0}, 1, 22, 8, LineMessage::None},
      {"three rows at once",
       {"........", "........", "........", "........", "........", "#######.", "#######.", "#######."},
       {"#", "#", "#"}, {7, 0}, 3, 54, 24, LineMessage::Great},
      {"nothing completed", EMPTY_ROWS, {"##"}, {0, 0}, 0, 0, 0, LineMessage::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Field field = FieldFromRows(c.rows);
    const auto placed = PlaceFigure(field, FigureFromRows(c.figure), c.origin);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->placePoints, placed->cells.size());  // 1 place point per block
    const LineClearResult cleared = ClearLines(field);
    EXPECT_EQ(cleared.lines, c.lines);
    EXPECT_EQ(cleared.score, c.score);
    EXPECT_EQ(cleared.cells.size(), c.clearedCells);
    EXPECT_EQ(LineMessageFor(cleared.lines), c.message);
    EXPECT_EQ(field.GetDestroyedLinesCount(), 0);
  }
}

TEST(PlacementTest, CrossingCellAddsTheEmptyBlocksDestroyPointsOnItsSecondVisit) {
  // Config 0 is the Empty block. Its points are made nonzero before the field is built from the
  // configs, so that the second visit to the crossing shows in the score.
  auto configs = TestContent().blockConfigs;
  configs[0].destroyPoints = 3;
  configs[0].placePoints = 2;
  Field field(configs);
  for (int i = 0; i < 8; ++i) {
    field.SetBlock({i, 2}, SimpleBlock());
    field.SetBlock({5, i}, SimpleBlock());
  }
  const LineClearResult cleared = ClearLines(field);
  EXPECT_EQ(cleared.score, 20u + 15u + 3u);
  // The crossing cell comes second time already empty.
  EXPECT_EQ(cleared.cells[5].before.type, BlockType::Simple);
  // Rows are visited before columns: indexes 0 to 7 are row 2, then the column follows from row 0
  // up, so its cell (5, 2) stands at 8 + 2 = 10.
  EXPECT_EQ(cleared.cells[8 + 2].position, (CellPos{5, 2}));
  EXPECT_EQ(cleared.cells[8 + 2].before, (BlockData{0, BlockType::Empty, {5, 2}, 2, 3}));
  // Cleared cells take the Empty config's points, not a new field's zeros.
  EXPECT_EQ(field.Block(0, 2), (BlockData{0, BlockType::Empty, {0, 2}, 2, 3}));
}

TEST(PlacementTest, ClearedCellsRememberWhatTheyHeld) {
  Field field = FieldFromRows(
      {"........", "........", "........", "........", "........", "........", "........", "D#######"});
  const LineClearResult cleared = ClearLines(field);
  ASSERT_EQ(cleared.cells.size(), 8u);
  EXPECT_EQ(cleared.cells[0].before.type, BlockType::Diamond);
  EXPECT_EQ(cleared.cells[0].before.id, DIAMOND_ID);
  // Bit y stands for row y, so 0b1 is the bottom row.
  EXPECT_EQ(cleared.rows, 0b1);
  EXPECT_EQ(cleared.columns, 0);
  EXPECT_EQ(RowsOf(field), EMPTY_ROWS);
}

TEST(PlacementTest, RefusedDropChangesNothing) {
  const std::vector<std::string> rows = {
      "........", "........", "........", "........", "........", "........", ".#......", "........"};
  const FigureData corner = FigureFromRows({"#.", "##"});
  // The corner covers (0, 0), (1, 0) and (0, 1). From (1, 0) it hits the block at (1, 1); from (7,
  // 3) it leaves the field on the right, from (3, 7) at the top and from (-1, 0) on the left.
  for (CellPos origin : {CellPos{1, 0}, CellPos{7, 3}, CellPos{3, 7}, CellPos{-1, 0}}) {
    Field field = FieldFromRows(rows);
    EXPECT_FALSE(PlaceFigure(field, corner, origin)) << origin.x << "," << origin.y;
    EXPECT_EQ(RowsOf(field), rows);
  }
}

TEST(PlacementTest, PlacementWritesTheFiguresBlocksWithTheirPoints) {
  Field field(TestContent().blockConfigs);
  FigureData figure = FigureFromRows({"##"}, BlockData{4, BlockType::Simple, {}, 3, 1});
  figure.SetBlock({1, 0}, BlockData{DIAMOND_ID, BlockType::Diamond, {}, 7, 5});
  const auto placed = PlaceFigure(field, figure, {2, 5});
  ASSERT_TRUE(placed);
  // 3 for the coloured block plus 7 for the diamond: each block brings its own points.
  EXPECT_EQ(placed->placePoints, 10u);
  EXPECT_EQ(field.Block(2, 5), (BlockData{4, BlockType::Simple, {2, 5}, 3, 1}));
  EXPECT_EQ(field.Block(3, 5), (BlockData{DIAMOND_ID, BlockType::Diamond, {3, 5}, 7, 5}));
  // An unpainted figure is the caller's mistake, reported before anything changes.
  EXPECT_THROW(PlaceFigure(field, FigureData::FromConfig({"Dot", 1, 1, 1, {1}}), {0, 0}), std::invalid_argument);
}

TEST(PlacementTest, ComboAndBonusFactors) {
  struct Case {
    uint32_t score;
    bool comboActive;
    float factor;
    uint32_t expected;
  };
  // The factor counts only while the combo is active. The product loses its fraction, so 7 x 0.5 =
  // 3.5 gives 3, and it is held between 0 and the largest uint32_t.
  const Case cases[] = {
      {18, true, 6.0f, 108},  {18, false, 6.0f, 18},  {18, true, 0.0f, 0},
      {16, true, 1.5f, 24},   {7, true, 0.5f, 3},  // truncated
      {5, true, 1e10f, std::numeric_limits<uint32_t>::max()},
      {5, true, -2.0f, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComboScore(c.score, c.comboActive, c.factor), c.expected) << c.score << " x " << c.factor;
}

TEST(PlacementTest, LineMessages) {
  const LineMessage expected[] = {LineMessage::None,  LineMessage::None,      LineMessage::Good,
                                  LineMessage::Great, LineMessage::Great,     LineMessage::Excellent,
                                  LineMessage::Excellent, LineMessage::Excellent};
  for (int lines = 0; lines < 8; ++lines) EXPECT_EQ(LineMessageFor(lines), expected[lines]) << lines;
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
