/*
 * Drops bonuses on drawn fields through UseBonus and checks the cells it lists, the points it
 * gives and what remains on the field. Most tests begin with a full field, so a cell cleared by
 * mistake shows up in the occupied bits. The result is optional: it is absent when the drop lies
 * off the field, and present with a score of 0 when there was nothing to clear.
 */
#include <gtest/gtest.h>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/Bonuses.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

const std::vector<std::string> FULL_ROWS(8, "########");

TEST(BonusesTest, BombClearsTheDropCellAndItsNeighbours) {
  struct Case {
    CellPos drop;
    size_t cells;
  };
  // A corner leaves 2 x 2 cells of the bomb's square, an edge 2 x 3 and an inner cell all 3 x 3.
  const Case cases[] = {{{0, 0}, 4}, {{7, 7}, 4}, {{0, 4}, 6}, {{3, 7}, 6}, {{4, 4}, 9}, {{1, 1}, 9}};
  for (const auto& c : cases) {
    // Drawn anew for each case, because UseBonus empties cells.
    Field field = FieldFromRows(FULL_ROWS);
    const auto used = UseBonus(field, {BonusType::Bomb, "Bomb", 1.0f}, c.drop);
    ASSERT_TRUE(used);
    ASSERT_EQ(used->cells.size(), c.cells) << c.drop.x << "," << c.drop.y;
    EXPECT_EQ(used->cells[0].position, c.drop);  // the drop cell first
    for (const auto& cell : used->cells) {
      EXPECT_LE(std::abs(cell.position.x - c.drop.x), 1);
      EXPECT_LE(std::abs(cell.position.y - c.drop.y), 1);
      EXPECT_EQ(field.Block(cell.position).type, BlockType::Empty);
    }
    EXPECT_EQ(used->sum, 2 * c.cells);  // 1 place and 1 destroy point each
    // The count of emptied cells equals the count of listed ones, so nothing outside the list was
    // touched.
    EXPECT_EQ(64 - std::popcount(field.Occupied()), static_cast<int>(c.cells));
  }
}

TEST(BonusesTest, BombNeighboursComeByColumnThenRow) {
  EXPECT_EQ(BonusCells(BonusType::Bomb, {4, 4}),
            (std::vector<CellPos>{{4, 4}, {3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 3}, {5, 4}, {5, 5}}));
}

TEST(BonusesTest, RocketClearsTheRowAndUfoTheColumn) {
  Field field = FieldFromRows(FULL_ROWS);
  const auto rocket = UseBonus(field, {BonusType::Rocket, "Rocket", 1.5f}, {5, 2});
  ASSERT_TRUE(rocket);
  EXPECT_EQ(rocket->sum, 16u);
  EXPECT_EQ(rocket->score, 24u);  // 8 cells x (1 + 1) x 1.5
  for (int x = 0; x < 8; ++x) EXPECT_EQ(rocket->cells[static_cast<size_t>(x)].position, (CellPos{x, 2}));
  EXPECT_EQ(field.Occupied(), ~RowMask(2));

  // Uses the field the rocket has just changed: 7 filled cells x 2 = 14, and 14 x 1.5 = 21.
  const auto ufo = UseBonus(field, {BonusType::Ufo, "Ufo", 1.5f}, {6, 2});
  ASSERT_TRUE(ufo);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(ufo->cells[static_cast<size_t>(y)].position, (CellPos{6, y}));
  EXPECT_EQ(ufo->sum, 14u);  // the row's cell was already empty
  EXPECT_EQ(ufo->score, 21u);
  EXPECT_EQ(field.Occupied(), ~RowMask(2) & ~ColumnMask(6));
}

TEST(BonusesTest, BombOnAnEmptyAreaScoresNothingButUsesTheBonus) {
  Field field(TestContent().blockConfigs);
  const auto used = UseBonus(field, {BonusType::Bomb, "Bomb", 1.0f}, {3, 3});
  ASSERT_TRUE(used);
  EXPECT_EQ(used->cells.size(), 9u);
  EXPECT_EQ(used->score, 0u);
}

TEST(BonusesTest, DropBesideTheFieldChangesNothing) {
  Field field = FieldFromRows(FULL_ROWS);
  // Column 7 would be within the bomb's reach, but a drop cell off the field is refused outright.
  EXPECT_FALSE(UseBonus(field, {BonusType::Bomb, "Bomb", 1.0f}, {8, 0}));
  EXPECT_FALSE(UseBonus(field, {BonusType::Rocket, "Rocket", 1.0f}, {0, -1}));
  EXPECT_EQ(RowsOf(field), FULL_ROWS);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
