// The grid's queries: which tiles a match takes (runs of three within an area of equal
// tiles), which swaps would match, and the areas the specials clear.
#include <gtest/gtest.h>

#include "Match3Fixtures.h"

namespace Vornek::Quintar::Match3::Testing {
namespace {

// Asks a drawn field questions directly, with no game, clock or input around it. FieldOf takes its
// size from the rows and draws them over a fresh field, so positions in the cases count y from the
// bottom row. Most cases compare the number of cells returned, which makes it matter whether a
// query lists a cell once or twice. The last test turns to CheckConfigs, which accepts or refuses
// the tuning.
TileField FieldOf(const std::vector<std::string>& rows) {
  TileField field(TestConfigs(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())).mapsConfig,
                  TestTiles());
  Draw(field, rows);
  return field;
}

// The runs need not pass through the cell asked about. In the L the query starts at (2,0), yet the
// vertical run at x = 0 counts because equal tiles connect it: 3 + 3 - 1 shared corner = 5.
TEST(TileField, AGroupIsTheUnionOfRunsOfThreeInTheAreaOfEqualTiles) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Position at;
    size_t size;
  } cases[] = {
      {"line of three", {"111"}, {0, 0}, 3},
      {"line of four", {"1111"}, {3, 0}, 4},
      {"two and a gap", {"11.1"}, {0, 0}, 0},
      {"a bend of three is no run", {"11", "1."}, {0, 0}, 0},
      {"L of five", {"1..", "1..", "111"}, {2, 0}, 5},
      {"T of five", {"111", ".1.", ".1."}, {1, 0}, 5},
      {"cross of five", {".1.", "111", ".1."}, {1, 1}, 5},
      {"a tile of the area outside every run is left out", {"1...", "1111"}, {0, 0}, 4},
      {"a locked cell breaks the run", {"1#11"}, {3, 0}, 0},
      {"vertical line", {"2", "2", "2"}, {0, 1}, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldOf(c.rows).GetTilesForMatch(c.at).size(), c.size) << c.name;
}

TEST(TileField, PossibleMovesListTheCellsOfEverySwapThatWouldMatch) {
  struct Case {
    std::vector<std::string> rows;
    // Counts cells, not swaps: a single move adds both of its cells, hence 2.
    size_t listed;
  } cases[] = {
      {{"1121"}, 2},              // one move: (2,0) with (3,0)
      {{"1212"}, 0},              // none
      {{"1", "1", "2", "1"}, 2},  // one, vertical
      {{"1#11"}, 0},              // a locked cell is never swapped
  };
  for (const auto& c : cases) {
    auto field = FieldOf(c.rows);
    const auto before = Rows(field);
    EXPECT_EQ(field.GetAllPossibleMatchTiles().size(), c.listed) << c.rows[0];
    // Finding moves exchanges tiles on the field itself, so each trial has to be put back before
    // the next.
    EXPECT_EQ(Rows(field), before) << "the trial swaps are undone";
  }
}

TEST(TileField, TutorialPairsAreEachSwapOnceAndEverySpecialWithItsNeighbours) {
  auto field = FieldOf({"1121", "3434"});
  const auto pairs = field.GetTutorialAllPossibleMatches();
  // Swapping (2,1) and (3,1) makes 111 on the top row. The pair is listed from one end only, so
  // the count is 1 and not 2.
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0], (TileField::Pair{{2, 1}, {3, 1}}));

  auto specials = FieldOf({"B1#", "2H."});
  // B with its 1 and 2, H with its 2 and 1; never the locked or the empty cell.
  EXPECT_EQ(specials.GetTutorialAllPossibleSpecialMatches().size(), 4u);
}

TEST(TileField, SpecialAreasTakeOnlySelectableCellsAndStartWithTheirOwnCell) {
  auto field = FieldOf({"12341", "2#412", "34.23", "41234", "12341"});
  // The centre (2,2) is itself the empty cell. It is listed because the own cell always leads the
  // result, whatever it holds; the other 23 come from the square.
  EXPECT_EQ(field.GetTilesInRange({2, 2}, 2).size(), 1u + 25 - 2) << "the locked and the empty cell are left out";
  EXPECT_EQ(field.GetTilesInRange({0, 0}, 2).size(), 1u + 8) << "clipped at the field's corner";
  EXPECT_EQ(field.GetTilesInRange({2, 2}, 1).size(), 1u) << "a range below 2 is the cell alone";
  // These sizes count entries, not distinct cells. Row 3 has four selectable cells, its own among
  // them, and the own cell also leads the list, giving 1 + 4. Column 2, with its empty cell, works
  // out the same way.
  EXPECT_EQ(field.GetTilesInLine({0, 3}).size(), 1u + 4);
  EXPECT_EQ(field.GetTilesInColumn({2, 0}).size(), 1u + 4);
}

TEST(TileField, SwipesNeedTwoSelectableNeighbours) {
  auto field = FieldOf({"1#", "23"});
  EXPECT_TRUE(field.IsAllowSwipeTiles({0, 0}, {1, 0}));
  EXPECT_TRUE(field.IsAllowSwipeTiles({0, 0}, {0, 1}));
  EXPECT_FALSE(field.IsAllowSwipeTiles({0, 1}, {1, 0})) << "diagonal";
  EXPECT_FALSE(field.IsAllowSwipeTiles({0, 1}, {1, 1})) << "locked";
  // x = 2 lies beyond this field of width 2; the answer is a plain false, so callers may ask about
  // cells past the edge.
  EXPECT_FALSE(field.IsAllowSwipeTiles({1, 0}, {2, 0})) << "outside";
}

TEST(TileField, ConfigsThatCannotGiveAGameAreRefused) {
  auto configs = TestConfigs(3, 3);
  // The base must pass first: each bad copy differs from it in one place, so that change alone
  // explains its refusal.
  EXPECT_NO_THROW(CheckConfigs(configs.tilesConfig, configs.mapsConfig, configs.scoresConfig));
  auto noMaps = configs;
  noMaps.mapsConfig.maps.clear();
  auto longMap = configs;
  // A 3 by 3 field takes 9 entries, so 10 is one too many.
  longMap.mapsConfig.maps[0].blocksData.resize(10, 2);
  auto noScores = configs;
  noScores.scoresConfig.matchScores.clear();
  auto clash = configs;
  // 2 is already the value of an ordinary kind, and a cell holding it could be either.
  clash.tilesConfig.bombData.value = 2;
  auto emptyNotZero = configs;
  // 5 is used by no other tile here, so it is refused for not being 0 and not as a clash.
  emptyNotZero.tilesConfig.emptyTileData.value = 5;
  for (const auto* bad : {&noMaps, &longMap, &noScores, &clash, &emptyNotZero})
    EXPECT_THROW(CheckConfigs(bad->tilesConfig, bad->mapsConfig, bad->scoresConfig), Match3ConfigError);
}

}  // namespace
}  // namespace Vornek::Quintar::Match3::Testing
