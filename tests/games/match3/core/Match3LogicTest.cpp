// The rules on drawn boards and a hand-advanced clock: swaps that match or are undone,
// scoring and the multiplier, rockets and bombs, gravity through locked cells, cascades
// ending in a settled board, the reshuffle of a board without moves, hints and game over.
#include <gtest/gtest.h>

#include <algorithm>

#include "Match3Fixtures.h"

namespace Vornek::Quintar::Match3::Testing {
namespace {

// Plays the rules through drags, clicks and state changes and moves time on only by advancing the
// scheduler, so each assertion sits at a known point between delays. A swap changes the board at
// once, its score follows after TilesSwapDuration, and falling and refilling come after
// SpawnNewTilesDelay. Matches already drawn on the board skip the swap and score as soon as Start
// enters Action. Tests then read the recorder for what was announced and the board or the logic
// for what holds afterwards.
bool Logged(const Recorder& r, const std::string& line) {
  return std::find(r.log.begin(), r.log.end(), line) != r.log.end();
}

// No ready match; dragging (2,0) right makes "111" on the bottom row.
const std::vector<std::string> ONE_SWAP = {"3434", "4343", "1121"};

TEST_F(Match3Test, AMatchingSwapScoresAfterTheSwapAndSettlesWithInputLockedMeanwhile) {
  Start(ONE_SWAP);
  EXPECT_EQ(recorder.hints.size(), 1u) << "a board without ready matches shows the hint when play starts";
  // Dealt left to right into columns 0 to 2, these make the top row 1214. They complete no run, so
  // the board settles after a single refill.
  random.kinds = {1, 2, 1};  // the three new tiles
  logic->OnDragTile({2, 0}, RIGHT);
  EXPECT_TRUE(Logged(recorder, "swap (2,0)(3,0)"));
  // The field already shows the swapped tiles while the swap is still running; the score is what
  // waits.
  EXPECT_EQ(Board()[2], "1112");
  EXPECT_TRUE(logic->IsInputLocked());

  scheduler.Advance(Match3Logic::TilesSwapDuration);
  ASSERT_EQ(recorder.scores.size(), 1u);
  EXPECT_EQ(recorder.scores[0], (std::pair<Position, int32_t>{{1, 0}, 30})) << "at the group's centre";
  EXPECT_EQ(Board()[2], "...2");
  EXPECT_TRUE(logic->IsInputLocked());

  scheduler.Advance(Match3Logic::SpawnNewTilesDelay);
  // In column 0 the 4 and the 3 each drop one cell and the new 1 lands on top, giving 1, 3, 4 from
  // the top. Column 3 lost nothing and stays 4, 3, 2.
  EXPECT_EQ(Board(), (std::vector<std::string>{"1214", "3433", "4342"})) << "the columns fell, new tiles on top";
  EXPECT_FALSE(logic->IsInputLocked());
  EXPECT_EQ(logic->ScoreMultiplierLevel(), 0) << "back to entry 0 once settled";
  EXPECT_EQ(recorder.manyMatches, -1) << "a single match praises nothing";
  EXPECT_EQ(recorder.hints.size(), 1u) << "the general hint shows once a game";
}

TEST_F(Match3Test, ASwapWithoutMatchIsUndoneAndInputWaitsForTheSwapBack) {
  Start(ONE_SWAP);
  // Swapping the top-left 3 and 4 gives 4334 in that row and no run in either column, so the swap
  // must fail.
  logic->OnDragTile({0, 2}, RIGHT);
  EXPECT_TRUE(Logged(recorder, "fail (0,2)(1,2)"));
  // The field is back to its old state at once; only the input lock lasts for the swap's duration.
  EXPECT_EQ(Board(), ONE_SWAP);
  // This drag would match on the same board, so the lock alone can be the reason it is ignored. It
  // is not queued either: no score turns up after the lock ends.
  logic->OnDragTile({2, 0}, RIGHT);
  EXPECT_FALSE(Logged(recorder, "swap (2,0)(3,0)")) << "ignored while the failed swap runs";
  scheduler.Advance(Match3Logic::TilesSwapDuration);
  EXPECT_FALSE(logic->IsInputLocked());
  EXPECT_TRUE(recorder.scores.empty());
}

TEST_F(Match3Test, ClicksSelectThenSwapWithANeighbourAndTheSelectionGoesWithTheSwap) {
  Start(ONE_SWAP);
  logic->OnClickTile({2, 0});
  EXPECT_TRUE(logic->HasSelectedTile());
  logic->OnClickTile({0, 2});  // not a neighbour: selects it instead
  EXPECT_EQ(logic->SelectedTile(), (Position{0, 2}));
  // (2,0) is no neighbour of (0,2), so the selection moves again, and the next click on (3,0)
  // completes a pair.
  logic->OnClickTile({2, 0});
  logic->OnClickTile({3, 0});
  EXPECT_TRUE(Logged(recorder, "swap (2,0)(3,0)"));
  EXPECT_FALSE(logic->HasSelectedTile());
  scheduler.RunAll();
  // A click next to (0, 0) must not pair with a selection left behind.
  logic->OnClickTile({1, 0});
  // rfind with position 0 tests for a prefix, so both outcomes of a swap are counted. The single
  // hit is the earlier swap; a second would mean the last click had paired with something.
  EXPECT_EQ(std::count_if(recorder.log.begin(), recorder.log.end(),
                          [](const std::string& l) { return l.rfind("swap", 0) == 0 || l.rfind("fail", 0) == 0; }),
            1);
  EXPECT_TRUE(logic->HasSelectedTile());
}

TEST_F(Match3Test, InputIsIgnoredBeforePlayOnLockedCellsAndAfterGameOver) {
  // The bottom row keeps the matching move of ONE_SWAP, so the ignored drags at (2,0) are down to
  // the game's state and not to the board. The only locked cell is (1,1).
  Start({"3434", "4#43", "1121"}, false);
  logic->OnDragTile({2, 0}, RIGHT);
  EXPECT_TRUE(recorder.log.empty()) << "not in Action yet";
  logic->SetGameState(GameState::Action);
  logic->OnDragTile({1, 0}, UP);
  logic->OnClickTile({1, 1});
  EXPECT_TRUE(recorder.log.empty()) << "a locked cell is never swapped or selected";
  EXPECT_FALSE(logic->HasSelectedTile());
  logic->GameOverExternal();
  EXPECT_EQ(recorder.gameOvers, 1);
  EXPECT_EQ(logic->State(), GameState::GameOver);
  logic->OnDragTile({2, 0}, RIGHT);
  EXPECT_TRUE(recorder.log.empty());
}

TEST_F(Match3Test, GroupsOfFourLeaveARocketAndOfFiveABombATenthOfASecondLater) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    // Two cells are accepted where the middle is a tie: a line of four has its middle between x =
    // 1 and x = 2, and the L's tiles average (0.6, 0.6), as near to (1,0) as to (0,1).
    std::vector<Position> centres;  // the nearest tiles to the group's middle
    int32_t special;
    int32_t points;
  } cases[] = {
      {"line of four", {"3434", "4343", "1111"}, {{2, 0}, {1, 0}}, V_ROCKET, 40},
      {"line of five", {"34343", "11111"}, {{2, 0}}, BOMB, 50},
      {"L of five", {"134", "143", "111"}, {{1, 0}, {0, 1}}, BOMB, 50},
      {"T of five", {"111", "314", "413"}, {{1, 1}}, BOMB, 50},
  };
  for (const auto& c : cases) {
    recorder = {};
    Start(c.rows);
    ASSERT_EQ(recorder.scores.size(), 1u) << c.name;
    EXPECT_EQ(recorder.scores[0].second, c.points) << c.name;
    // The two advances bracket the delay: nothing may appear 0.01 s early, and the special must be
    // there once the rest has passed.
    scheduler.Advance(Match3Logic::SpawnSpecialDelay - 0.01);
    EXPECT_EQ(recorder.specials, 0) << c.name;
    scheduler.Advance(0.01);
    EXPECT_EQ(recorder.specials, 1) << c.name;
    const bool atCentre = std::any_of(c.centres.begin(), c.centres.end(),
                                      [&](Position p) { return logic->Field().GetValue(p) == c.special; });
    EXPECT_TRUE(atCentre) << c.name;
    EXPECT_EQ(logic->ScoreMultiplierLevel(), 0) << c.name << ": only runs of three raise the multiplier";
  }
}

TEST_F(Match3Test, RunsOfThreeRaiseTheMultiplierUpToItsLastEntryAndTheSettledBoardPraisesThem) {
  // The nine kinds form a square that reads the same by rows and by columns, so the filling order
  // does not matter. Above the fallen tiles the rows become 1234, 2311 and 3124, which hold no
  // run, and the cascade ends there.
  random.kinds = {1, 2, 3, 2, 3, 1, 3, 1, 2};
  Start({"3334", "4141", "2224", "4141", "1114"});
  std::vector<int32_t> points;
  for (const auto& s : recorder.scores) points.push_back(s.second);
  // The three rows score while entering Action, before any time passes: 30 * 1, 30 * 2 and 30 * 3.
  EXPECT_EQ(points, (std::vector<int32_t>{30, 60, 90})) << "x1, x2, then x3";
  EXPECT_EQ(logic->ScoreMultiplierLevel(), 2) << "capped at the last entry";
  scheduler.Advance(Match3Logic::SpawnNewTilesDelay);
  // No reshuffle is due, because the bottom row settles as 4144 and swapping its first two tiles
  // makes 444.
  EXPECT_EQ(recorder.regenerations, 0);
  EXPECT_EQ(recorder.manyMatches, 3);
  EXPECT_EQ(logic->ScoreMultiplierLevel(), 0);
  EXPECT_EQ(logic->MatchesCount(), 0);
}

TEST_F(Match3Test, ABombSwappedAwayClearsItsSquareAndSetsOffTheRocketInIt) {
  Start({"123412", "341234", "2BH123", "412341", "134123"});
  logic->OnDragTile({1, 2}, LEFT);
  EXPECT_TRUE(Logged(recorder, "swap (1,2)(0,2)")) << "a special swaps without a match";
  scheduler.Advance(Match3Logic::TilesSwapDuration);
  EXPECT_TRUE(Logged(recorder, "bomb"));
  EXPECT_TRUE(Logged(recorder, "h rockets (2,2)"));
  EXPECT_EQ(Board()[2], "......") << "the square, then the rocket's row";
  EXPECT_EQ(Board()[4], "...123");
  EXPECT_EQ(Board()[0], "...412");
  // The rocket: itself and three more cells of its row; the bomb: itself and 14 more.
  ASSERT_EQ(recorder.scores.size(), 2u);
  // The bomb lands at (0,2), so its square is clipped to x 0 to 2 over five rows: 15 cells at 5
  // points make 75. The rocket adds its own cell and x 3 to 5, 4 * 5 = 20, and is recorded first
  // because it goes off inside the bomb's clearing. Both totals are at x1.
  EXPECT_EQ(recorder.scores[0], (std::pair<Position, int32_t>{{2, 2}, 20}));
  EXPECT_EQ(recorder.scores[1], (std::pair<Position, int32_t>{{0, 2}, 75}));
  EXPECT_EQ(logic->ScoreMultiplierLevel(), 2) << "each detonation raises it";
}

TEST_F(Match3Test, TilesFallPastLockedCellsAndNewOnesComeFromAboveTheField) {
  Start({"232", "#4#", "111"});
  scheduler.Advance(Match3Logic::SpawnNewTilesDelay);
  // In column 0 the tile at y = 2 passes the locked cell at y = 1 and lands at y = 0. Column 1 has
  // no lock, so each tile drops one cell. New tiles start at y = 3, one row above this field of
  // three.
  for (const char* move : {"move (0,2)>(0,0)", "move (0,3)>(0,2)", "move (1,1)>(1,0)", "move (1,2)>(1,1)",
                           "move (1,3)>(1,2)", "move (2,2)>(2,0)"})
    EXPECT_TRUE(Logged(recorder, move)) << move;
  EXPECT_EQ(Board()[1][0], '#');
  EXPECT_EQ(Board()[1][2], '#');
}

TEST_F(Match3Test, ASettledBoardWithoutMovesIsReshuffledAndOneWithASingleMoveIsLeft) {
  struct Case {
    std::deque<int32_t> newTiles;
    // The 2 on the left stays and three tiles are dealt after it. 2212 has one move, swapping the
    // last two for 2221; 2121 has none, as its swaps give only 1221, 2211 and 2112.
    int regenerations;
    const char* settled;
  } cases[] = {{{2, 1, 2}, 0, "2212"}, {{1, 2, 1}, 1, nullptr}};
  for (const auto& c : cases) {
    recorder = {};
    random.kinds = c.newTiles;
    Start({"2111"});
    scheduler.Advance(Match3Logic::SpawnNewTilesDelay);
    EXPECT_EQ(recorder.regenerations, c.regenerations);
    if (c.settled) {
      EXPECT_EQ(Board()[0], c.settled);
      EXPECT_FALSE(logic->IsInputLocked());
    } else {
      EXPECT_TRUE(logic->IsInputLocked()) << "locked for the reshuffle's half second";
      EXPECT_NE(Board()[0], "2121");
    }
  }
}

TEST_F(Match3Test, TheMapMasksCellsAndNewTilesFollowTheirWeights) {
  auto configs = TestConfigs(2, 2);
  // The leading 0 locks the top cell of column 0, while the entries 2 and 1 both leave a cell
  // open.
  configs.mapsConfig.maps = {MapData{{0, 2, 2, 1}}};  // column x0 top-down, then x1
  configs.tilesConfig.tilesData = {{1, "a", 0}, {2, "b", 1}, {3, "c", 0}};
  // The seed has no influence on the result: with a single kind of non-zero weight, any draw must
  // give 2.
  Games::Core::SeededRandom seeded(3);
  Match3Logic weighted(configs, seeded, scheduler, recorder);
  weighted.SetUpBoard();
  EXPECT_EQ(Rows(weighted.Field()), (std::vector<std::string>{"#2", "22"})) << "only kind 2 can come";

  // With a total weight of 0 no kind can be chosen by weight, so the pick falls back to the first
  // in the list.
  for (auto& tile : configs.tilesConfig.tilesData) tile.dropChance = 0;
  Match3Logic zero(configs, seeded, scheduler, recorder);
  EXPECT_EQ(zero.GetRandomTile(), 1) << "all weights 0: the first kind";
}

}  // namespace
}  // namespace Vornek::Quintar::Match3::Testing
