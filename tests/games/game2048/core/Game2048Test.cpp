// The 2048 model on a hand-advanced clock: how a line slides and merges (each cell merges
// once a move), the steps' timing, the new 2 after a move that changed the board, scoring
// and the boost bar with its drain, the praise, the hint of the first moves, and the end
// of the game when no move is left.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/games/game2048/core/Boost.h"
#include "app/games/game2048/core/Game2048Logic.h"

namespace Vornek::Quintar::Game2048 {
namespace {

using Numbers = std::vector<int32_t>;

// Draws from a script, then 0 (the first empty cell, the first praise).
struct ScriptedRandom final : Games::Core::RandomSource {
  // Used up from the front; a test that needs a particular pick fills it before the logic makes
  // that draw.
  std::deque<uint64_t> draws;
  // A draw with a single possible outcome returns 0 without using up the script, so it does not
  // shift later draws. The remainder keeps a scripted value in range: 5 with a bound of 3 gives 2.
  uint64_t Below(uint64_t bound) override {
    if (draws.empty() || bound <= 1) return 0;
    const uint64_t d = draws.front();
    draws.pop_front();
    return d % bound;
  }
  float Unit() override { return 0; }
};

// Keeps the values, in order, for the events whose content is checked, and a bare count for the
// others.
struct Recorder final : Listener {
  std::vector<uint32_t> scores;
  std::vector<std::string> praise;
  std::vector<GameOverReason> gameOvers;
  int moveStarts = 0, hints = 0, appeared = 0;
  void OnAddScore(uint32_t points) override { scores.push_back(points); }
  void OnNewMaxNumber(int32_t, const std::string& text) override { praise.push_back(text); }
  void OnGameOver(GameOverReason reason) override { gameOvers.push_back(reason); }
  void OnMoveStarted() override { ++moveStarts; }
  void OnShowTutorial() override { ++hints; }
  void OnTileAppeared(int) override { ++appeared; }
};

// scoreForMerge: 10 points a step up (4 -> 20, 8 -> 30, ...); four levels; merges fill
// half the bar; the bar drains 0.5 a second after a 1 s hold.
ScoreSettings TestSettings() {
  ScoreSettings s;
  // Entry i belongs to the number 2^(i+1): 4 is entry 1 and scores 20, 8 is entry 2 and scores 30.
  // The modifiers are percentages of the bar, so 50 fills half of it.
  for (int i = 0; i < 16; ++i) {
    s.scoreForMerge.push_back(10 * (i + 1));
    s.boostModifiers.push_back(50);
  }
  s.levelsOfBoost = 4;
  s.boostDecreaseDelayInSeconds = 1;
  s.boostDecreaseInSecond = 0.5f;
  return s;
}

constexpr double DELAY = 0.1;

class Game2048Test : public ::testing::Test {
 protected:
  // The praise test calls this a second time to rebuild the logic after scripting a draw, since
  // the draws made during construction are otherwise already spent.
  void SetUp() override {
    logic =
        std::make_unique<Game2048Logic>(Game2048Logic::Settings{TestSettings(), DELAY}, random, scheduler, recorder);
  }
  // Rows top first.
  void SetBoard(const std::vector<Numbers>& rows) {
    // Numbers are written straight into the cells, with no move and no event. All 16 are
    // overwritten, so the two starting tiles vanish as well.
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        logic->MutableBoard().At(r, c).number = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
  }
  Numbers Row(int r) const {
    Numbers row;
    for (int c = 0; c < 4; ++c) row.push_back(logic->GetBoard().At(r, c).number);
    return row;
  }
  // Plays a move to its end.
  void Play(MoveDirection d) {
    logic->Move(d);
    // The cap of 20 steps keeps a move that does not end from hanging the test. The clock also
    // runs for the boost bar and the hint, so a played move costs them time too.
    for (int i = 0; i < 20 && logic->IsMoving(); ++i) scheduler.Advance(DELAY);
  }

  ScriptedRandom random;
  Games::Core::ManualScheduler scheduler;
  Recorder recorder;
  std::unique_ptr<Game2048Logic> logic;
};

// Slides one line to its end with the board's own steps.
Numbers Slide(Numbers line, bool towardsStart) {
  // Only row 0 of the board is used. Each call makes one step and returns whether anything
  // changed, so the empty loop runs until the line is at rest.
  Board board(4);
  for (int c = 0; c < 4; ++c) board.At(0, c).number = line[static_cast<size_t>(c)];
  while (towardsStart ? Board::StepTowardsStart(board, board.Rows()[0])
                      : Board::StepTowardsEnd(board, board.Rows()[0])) {
  }
  Numbers out;
  for (int c = 0; c < 4; ++c) out.push_back(board.At(0, c).number);
  return out;
}

// Pairs form from the side the line moves to: {2,2,2,0} gives {4,2,0,0} towards the start but
// {0,0,2,4} towards the end. A merged cell is closed for the rest of the move, so {4,4,8,8} ends
// as {8,16,0,0} and the new 8 does not join the next one, and {4,2,2,0} stops at {4,4,0,0}.
TEST(Game2048Board, ALineSlidesAndEachCellMergesOnceAMove) {
  struct Case {
    Numbers line;
    bool towardsStart;
    Numbers expected;
  } cases[] = {
      {{2, 2, 2, 0}, true, {4, 2, 0, 0}},   {{4, 4, 8, 8}, true, {8, 16, 0, 0}}, {{2, 0, 2, 0}, true, {4, 0, 0, 0}},
      {{2, 2, 2, 0}, false, {0, 0, 2, 4}},  {{2, 2, 4, 4}, false, {0, 0, 4, 8}}, {{0, 0, 0, 2}, true, {2, 0, 0, 0}},
      {{2, 4, 8, 16}, true, {2, 4, 8, 16}}, {{4, 2, 2, 0}, true, {4, 4, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(Slide(c.line, c.towardsStart), c.expected) << ::testing::PrintToString(c.line);
}

TEST(Game2048Board, AMoveIsLeftWhileACellIsEmptyOrTwoNeighboursAreEqual) {
  Board board(2);
  // Cells are numbered row by row, so on this 2 by 2 board {2,2,8,16} has its equal pair in a row
  // and {2,4,2,16} in a column, at cells 0 and 2. Only a full board without such a pair is stuck.
  const struct {
    Numbers cells;
    bool canMove;
  } cases[] = {{{2, 4, 8, 0}, true}, {{2, 4, 8, 16}, false}, {{2, 2, 8, 16}, true}, {{2, 4, 2, 16}, true}};
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) board.At(i).number = c.cells[static_cast<size_t>(i)];
    EXPECT_EQ(board.CanMove(), c.canMove) << ::testing::PrintToString(c.cells);
  }
}

TEST_F(Game2048Test, TheGameStartsWithTwo2sAndTakesNoMoveBeforePlay) {
  // The script is empty, so each starting 2 takes the first empty cell.
  EXPECT_EQ(Row(0), (Numbers{2, 2, 0, 0}));
  logic->Move(MoveDirection::LEFT);
  EXPECT_EQ(recorder.moveStarts, 0);
  logic->StartGame();
  EXPECT_EQ(logic->State(), GameState::PLAYING);
  logic->UpdatePause(true);
  logic->Move(MoveDirection::LEFT);
  EXPECT_EQ(recorder.moveStarts, 0) << "paused";
  logic->UpdatePause(false);
  logic->Move(MoveDirection::LEFT);
  EXPECT_EQ(recorder.moveStarts, 1);
  // The clock has not advanced since the last call, so the move to the left is still in progress
  // and this one is refused.
  logic->Move(MoveDirection::RIGHT);
  EXPECT_EQ(recorder.moveStarts, 1) << "a move is running";
}

TEST_F(Game2048Test, LinesStepOnceADelayAndTheMoveEndsWithANewTwo) {
  SetBoard({{2, 2, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}});
  logic->StartGame();
  // Only the difference is checked, because tiles may have been reported before the move.
  const int appearedBefore = recorder.appeared;
  logic->Move(MoveDirection::LEFT);
  // One step merges the first pair but leaves the third 2 where it was; it closes the gap only on
  // the next step.
  EXPECT_EQ(Row(0), (Numbers{4, 0, 2, 0})) << "the first step comes at once";
  EXPECT_EQ(Row(3), (Numbers{0, 0, 4, 0}));
  scheduler.Advance(DELAY);
  EXPECT_EQ(Row(0), (Numbers{4, 2, 0, 0}));
  EXPECT_TRUE(logic->IsMoving());
  // The 4 in row 3 has three cells to cross, at 0, 0.1 and 0.2 s, so it is the slowest line and
  // holds back the end of the move and the new tile.
  scheduler.Advance(DELAY * 2);
  EXPECT_FALSE(logic->IsMoving()) << "every line has run out of steps";
  EXPECT_EQ(Row(3), (Numbers{4, 0, 0, 0}));
  EXPECT_EQ(recorder.appeared, appearedBefore + 1);
  EXPECT_EQ(Row(0)[2], 2) << "in the first empty cell the draw picked";
  EXPECT_EQ(logic->MovesCount(), 1);
}

TEST_F(Game2048Test, AMoveThatChangesNothingAddsNoTileButCounts) {
  // Both tiles already stand at the left edge and differ, so nothing can slide or merge.
  SetBoard({{2, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  logic->StartGame();
  const int appearedBefore = recorder.appeared;
  Play(MoveDirection::LEFT);
  EXPECT_EQ(recorder.moveStarts, 1) << "the slide sound plays anyway";
  EXPECT_EQ(recorder.appeared, appearedBefore);
  EXPECT_EQ(logic->MovesCount(), 1);
}

TEST(Game2048Boost, MergesScoreTheLevelBeforeTheMergeAndFillTheBar) {
  const ScoreSettings s = TestSettings();
  // The score is the table entry times the level, with level 0 counted as 1: 1 * 20, then 2 * 20,
  // then 4 * 30 for a full bar.
  EXPECT_EQ(Boost::MergeScore(s, 0, 4), 20u) << "an empty bar counts 1";
  EXPECT_EQ(Boost::MergeScore(s, 2, 4), 40u);
  EXPECT_EQ(Boost::MergeScore(s, Boost::Level(1.0f, 4), 8), 4u * 30) << "a full bar counts levelsOfBoost";
  EXPECT_EQ(Boost::ShownLevel(1.0f, 4), 3) << "the panel shows at most the last level";
  EXPECT_EQ(Boost::ShownLevel(0.5f, 4) + 1, 3) << "the panel's x3 at half a bar";
  // Making a 4 when the largest number is 8 earns half of the 0.5 modifier, so the bar goes from
  // 0.2 to 0.45. Below, 0.9 + 0.5 would be 1.4 and is cut to 1.
  EXPECT_FLOAT_EQ(Boost::AfterMerge(s, 0.2f, 4, 8), 0.2f + 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(Boost::AfterMerge(s, 0.9f, 8, 8), 1.0f) << "never above a full bar";
  // 2^20 would be entry 19 of a table of 16, so entry 15 is used, which holds 160.
  EXPECT_EQ(Boost::MergeScore(s, 1, 1 << 20), 160u) << "past the table: its last entry";
}

TEST_F(Game2048Test, TheBarHoldsAfterALevelUpThenDrainsToZero) {
  SetBoard({{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  logic->StartGame();
  logic->Move(MoveDirection::LEFT);
  EXPECT_FLOAT_EQ(logic->BoostTotalLevel(), 0.5f) << "4 is the largest so far: its whole modifier";
  ASSERT_EQ(recorder.scores, (std::vector<uint32_t>{20}));
  scheduler.Advance(0.95);
  EXPECT_FLOAT_EQ(logic->BoostTotalLevel(), 0.5f) << "held after the level-up";
  // Now 1.15 s after the merge, only 0.05 has gone from the bar and not 0.075, which fits a drain
  // in ticks of 0.1 s. The times are chosen between ticks, so the next 0.5 s takes exactly five
  // more, or 0.25.
  scheduler.Advance(0.2);
  EXPECT_NEAR(logic->BoostTotalLevel(), 0.45f, 1e-5);
  scheduler.Advance(0.5);
  EXPECT_NEAR(logic->BoostTotalLevel(), 0.2f, 1e-5) << "0.5 a second";
  logic->UpdatePause(true);
  // A second of draining would have emptied the bar.
  scheduler.Advance(1);
  EXPECT_NEAR(logic->BoostTotalLevel(), 0.2f, 1e-5) << "not while paused";
  logic->UpdatePause(false);
  // The 0.2 left is gone after 0.4 s; the rest of the time shows that the bar stops at zero.
  scheduler.Advance(2);
  EXPECT_FLOAT_EQ(logic->BoostTotalLevel(), 0.0f);
}

TEST_F(Game2048Test, EachNewLargestNumberIsPraisedInTurnFromARandomStart) {
  random.draws = {1};  // the praise index, drawn first
  SetUp();
  logic->StartGame();
  // Each round replaces the whole board, yet the second 4 earns no praise: the largest number is
  // remembered over the game and not read off the board. Four merges therefore give three texts.
  for (int32_t n : {2, 4, 2, 8}) {  // 4, 8, a smaller 4, 16
    SetBoard({{n, n, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    Play(MoveDirection::LEFT);
  }
  EXPECT_EQ(recorder.praise, (std::vector<std::string>{"GOOD JOB!", "WELL DONE!", "GREAT!"}));
}

TEST_F(Game2048Test, TheHintWaitsThreeSecondsAndOnlyForTheFirstMoves) {
  logic->StartGame();
  scheduler.Advance(2.9);
  EXPECT_EQ(recorder.hints, 0);
  scheduler.Advance(0.2);
  EXPECT_EQ(recorder.hints, 1);
  SetBoard({{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  // Three moves take the count past the two for which the hint is still offered.
  for (int i = 0; i < 3; ++i) Play(i % 2 ? MoveDirection::LEFT : MoveDirection::RIGHT);
  SetBoard({{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  Play(MoveDirection::LEFT);  // a merge after the third move
  scheduler.Advance(5);
  // One more hint may have come while the first moves were played, hence the upper bound; the next
  // 5 s, longer than the hint's wait, must then add none.
  EXPECT_LE(recorder.hints, 2) << "no hint once more than two moves were made";
  const int before = recorder.hints;
  scheduler.Advance(5);
  EXPECT_EQ(recorder.hints, before);
}

TEST_F(Game2048Test, TheMoveThatLeavesNoMoveEndsTheGameOnce) {
  // Only the last row can move: {16,4,2,0} slides to {0,16,4,2}, and the new 2 has to take the one
  // empty cell, giving {2,16,4,2}. The board is then full with no equal neighbours in any row or
  // column.
  SetBoard({{4, 8, 16, 32}, {8, 16, 32, 64}, {4, 8, 16, 32}, {16, 4, 2, 0}});
  logic->StartGame();
  Play(MoveDirection::RIGHT);
  EXPECT_EQ(Row(3), (Numbers{2, 16, 4, 2}));
  ASSERT_EQ(recorder.gameOvers, (std::vector<GameOverReason>{GameOverReason::MOVES_BLOCKED}));
  EXPECT_EQ(logic->State(), GameState::GAME_OVER);
  // A second end with another reason must neither reach the listener nor reopen the game, so the
  // move after it does not start.
  logic->GameOver(GameOverReason::TIME_IS_UP);
  EXPECT_EQ(recorder.gameOvers.size(), 1u) << "the end comes once";
  logic->Move(MoveDirection::LEFT);
  EXPECT_EQ(recorder.moveStarts, 1);
}

}  // namespace
}  // namespace Vornek::Quintar::Game2048
