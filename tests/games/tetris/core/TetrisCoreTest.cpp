/*
 * Exercises the tetris core rules without an engine or a scene: layouts, dealing, movement,
 * landing, rotation, scoring, levels and gestures. Pieces are drawn as 5 x 5 pictures, and stacks
 * are built cell by cell at coordinates, with y growing downwards to the floor at row 19. Random
 * draws come from functions passed in, so the dealt pieces are predictable. Landings are checked
 * through a recorder that turns the field's callbacks into strings, which makes their order part
 * of the expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/games/tetris/core/MobileGesture.h"
#include "app/games/tetris/core/PlayField.h"
#include "app/games/tetris/core/TetrisRules.h"

namespace {

using namespace Vornek::Quintar::TetrisEngine;
using TetriminosPiece::Tetrimino;
using TetriminosPiece::TetriminoSpecs;

// One 5 x 5 picture per rotation ('#' a block), rows top to bottom.
TetriminoSpecs Piece(std::string name, std::vector<std::vector<std::string>> rotations, Vector2Int spawn = {-3, 0}) {
  TetriminoSpecs specs;
  specs.name = std::move(name);
  specs.initialPosition = {spawn};
  // One picture serves all four rotations; two alternate, so rotation 2 reads picture 0 and
  // rotation 3 picture 1. Either way 4 x 25 = 100 values come out, the length Build demands. The
  // list must not be empty, because the modulo divides by its size.
  for (size_t r = 0; r < 4; ++r)
    for (const auto& row : rotations[r % rotations.size()])
      for (char c : row) specs.serializedBlockPositions.push_back(c == '#' ? 1 : 0);
  return specs;
}

// The block sits in the box's corner, so the piece's position is also the cell it occupies; Fill
// relies on that.
TetriminoSpecs Dot() { return Piece("dot", {{"#....", ".....", ".....", ".....", "....."}}); }
TetriminoSpecs Bar() {  // four across, or four down in column 2
  return Piece("bar", {{".....", ".....", "####.", ".....", "....."}, {"..#..", "..#..", "..#..", "..#..", "....."}});
}

RandomBelow First() {
  return [](size_t) { return size_t{0}; };
}

// Writes one cell straight into the grid. No landing is reported, so a test can add blocks after
// connecting its callbacks.
void Fill(PlayField& field, int x, int y) {
  auto dot = Tetrimino::Build(Dot());
  dot->SetCurrentPosition({x, y});
  field.PlaceTetrimino(*dot);
}

// The default of -1 matches no column and fills the whole row; a real column leaves a one-cell gap
// for a piece to complete.
void FillRow(PlayField& field, int y, int except = -1) {
  for (int x = 0; x < PlayField::Width; ++x)
    if (x != except) Fill(field, x, y);
}

TEST(TetriminoLayout, BadLayoutsAreNamedErrors) {
  auto shortLayout = Dot();
  // 99 values instead of 100.
  shortLayout.serializedBlockPositions.pop_back();
  try {
    Tetrimino::Build(shortLayout);
    FAIL();
  } catch (const TetrisSettingsError& e) {
    EXPECT_STREQ(e.what(), "The layout of piece dot is wrong in Json file. It must have 4 rotations of 5x5 grid.");
  }
  auto badValue = Dot();
  // The length stays right here, so the failure comes from the value check.
  badValue.serializedBlockPositions[7] = 2;
  try {
    Tetrimino::Build(badValue);
    FAIL();
  } catch (const TetrisSettingsError& e) {
    EXPECT_STREQ(e.what(),
                 "The layout of piece dot is wrong in Json file. It contains '2' when only 0s and 1s are supported.");
  }
}

TEST(TetriminoSpawner, ControlledModeDealsEachPieceOncePerBag) {
  std::vector<TetriminoSpecs> pieces;
  for (int i = 0; i < 7; ++i) {
    auto p = Dot();
    p.name = std::to_string(i);
    pieces.push_back(p);
  }
  size_t draw = 0;
  // Multiplying by 3 makes the draws jump (0, 3, 6, 9 and so on, reduced by the bound), so the bag
  // isn't simply emptied from the front.
  TetriminoSpawner spawner(true, pieces, [&](size_t bound) { return (draw++ * 3) % bound; });
  std::set<std::string> firstBag;
  // The set drops repeated names, so a size of 7 proves that seven different pieces were dealt.
  for (int i = 0; i < 7; ++i) firstBag.insert(spawner.GetRandomTetrimino()->name);
  EXPECT_EQ(firstBag.size(), 7u);
  auto eighth = spawner.GetRandomTetrimino();  // a new bag
  EXPECT_EQ(eighth->CurrentPosition(), (Vector2Int{2, 0}));  // spawn offset (-3, 0) + 5 columns
  EXPECT_EQ(eighth->CurrentRotation(), 0);
}

TEST(PlayField, MovementTestAllowsRowsAboveTheGridOnly) {
  PlayField field(TetriminoSpawner(false, {Bar()}, First()));
  auto bar = Tetrimino::Build(Bar());
  EXPECT_TRUE(field.IsPossibleMovement(0, -2, *bar, 0));   // above the grid
  // The bar lies in row 2 of its box and covers four columns from x, here 7 to 10, while the grid
  // ends at column 9.
  EXPECT_FALSE(field.IsPossibleMovement(7, 0, *bar, 0));   // column 10
  EXPECT_FALSE(field.IsPossibleMovement(0, 18, *bar, 0));  // row 20
  Fill(field, 1, 10);
  // At y 8 the bar would lie in row 10 and cover the filled cell in column 1; at y 7 it lies in
  // row 9, just above it.
  EXPECT_FALSE(field.IsPossibleMovement(0, 8, *bar, 0));
  EXPECT_TRUE(field.IsPossibleMovement(0, 7, *bar, 0));
}

// Records the field's reports in the order they arrive. The callbacks capture this, so the object
// must stay in place for as long as the field can report.
struct Landing {
  std::vector<std::string> calls;
  explicit Landing(PlayField& field) {
    field.OnDestroyLine = [this](int row) { calls.push_back("line " + std::to_string(row)); };
    field.OnDestroyLines = [this](Vector2Int, int rows) { calls.push_back("lines " + std::to_string(rows)); };
    field.OnGameOver = [this] { calls.push_back("game over"); };
    field.OnCurrentTetriminoReachBottom = [this] { calls.push_back("bottom"); };
  }
};

TEST(PlayField, LandingReportsRowsTopToBottomThenTheOutcome) {
  PlayField field(TetriminoSpawner(false, {Bar()}, First()));
  for (int y = 16; y < 20; ++y) FillRow(field, y, 2);
  Fill(field, 5, 15);  // must come down four rows with the cleared ones
  Landing landing(field);
  auto bar = field.CreateNewTetrimino();
  bar->SetCurrentRotation(1);  // vertical in column 2 of its box
  // The bar covers rows 15 to 18. The first step takes it to rows 16 to 19, filling the gap in
  // column 2; the second would need row 20 and becomes the landing.
  bar->SetCurrentPosition({0, 15});
  field.Step();  // fits one row lower
  EXPECT_TRUE(landing.calls.empty());
  field.Step();  // lands on the floor
  EXPECT_EQ(landing.calls, (std::vector<std::string>{"line 16", "line 17", "line 18", "line 19", "lines 4", "bottom"}));
  EXPECT_TRUE(field.IsFreeBlock(5, 15));
  EXPECT_FALSE(field.IsFreeBlock(5, 19));

  landing.calls.clear();
  // Rows 14 to 17, with row 18 free below: the check reports a landing only when the next row down
  // is blocked.
  bar->SetCurrentPosition({0, 14});
  field.CheckTetriminoDown();  // it still fits lower: nothing
  EXPECT_TRUE(landing.calls.empty());
}

TEST(PlayField, ABlockInTheTopRowEndsTheGameEvenWhenRowsClear) {
  PlayField field(TetriminoSpawner(false, {Bar()}, First()));
  FillRow(field, 3, 2);
  Landing landing(field);
  auto bar = field.CreateNewTetrimino();
  bar->SetCurrentRotation(1);
  bar->SetCurrentPosition({0, 0});  // rows 0 to 3; row 3 completes
  field.CheckTetriminoDown();       // row 4 is free: no landing yet
  // Supports the bar from below, so the same check now finds a landing.
  Fill(field, 2, 4);
  field.CheckTetriminoDown();
  // Clearing row 3 moves the bar's remaining blocks down to rows 1 to 3 and empties row 0. The
  // game ends all the same, so what counts is where the piece landed, and "game over" takes the
  // place of "bottom".
  EXPECT_EQ(landing.calls, (std::vector<std::string>{"line 3", "lines 1", "game over"}));
}

TEST(PlayField, QueueStaysThreeAndHoldClearsOnlyThePiece) {
  PlayField field(TetriminoSpawner(false, {Bar(), Dot()}, First()));
  EXPECT_EQ(field.NextTetriminos().size(), 3u);
  auto current = field.CreateNewTetrimino();
  // The new piece comes out of the queue, which is refilled in the same call.
  EXPECT_EQ(field.NextTetriminos().size(), 3u);
  EXPECT_EQ(field.CurrentTetrimino(), current);
  EXPECT_EQ(field.RemoveCurrentTetrimino(), current);
  EXPECT_EQ(field.CurrentTetrimino(), nullptr);
}

TEST(TetrisRules, RotationShiftsAwayFromTheWall) {
  PlayField field(TetriminoSpawner(false, {Bar()}, First()));
  auto bar = Tetrimino::Build(Bar());
  bar->SetCurrentRotation(1);
  bar->SetCurrentPosition({7, 5});  // vertical in column 9: across needs columns 7..10
  // One column to the left the bar fits in columns 6 to 9.
  EXPECT_EQ(RotationShift(field, *bar), -1);
  for (int y = 5; y < 10; ++y) Fill(field, 8, y);
  bar->SetCurrentPosition({7, 7});
  // A shift of -3 would reach the free columns 4 to 7, so the result also shows that the search
  // doesn't go that far.
  EXPECT_EQ(RotationShift(field, *bar), std::nullopt);  // across row 9 is blocked at every shift
  EXPECT_EQ(GhostRow(field, *bar), 16);                  // column 9 free to the floor
}

TEST(TetrisRules, LandingPoints) {
  // fieldHeight 20, step 1 s at speed 1: bonus 20 - s + 1, times 10 points and the bonus scale.
  TetrisSettings settings{.fieldHeight = 20, .stepTime = 1, .pointsByDestroyedLines = {0, 100, 300, 500, 800},
                          .baseFigurePoints = 10};
  // The rows value is an index into pointsByDestroyedLines: 0 adds nothing and 4 adds 800.
  struct Case {
    float speed, bonus;
    int64_t seconds;
    int rows;
    float points;
  } cases[] = {
      {1, 1, 0, 0, 210},       // no rows: the time bonus alone
      {1, 1, 5, 4, 960},       // 16 * 10 + 800
      {2, 1, 0, 1, 210},       // faster steps shrink the bonus: (10 + 1) * 10 + 100
      {1, 1.5f, 1, 2, 600},    // 20 * 10 * 1.5 + 300
      {1, 1, 70, 1, 0},        // the negative bonus is added first, then the sum is clamped
      {1, 1, 30, 1, 10},       // -9 * 10 + 100
  };
  // The fifth case gives (20 - 70 + 1) * 10 + 100 = -390 and so 0; clamping the bonus before the
  // sum would give 100.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(LandingPoints(settings, c.speed, c.bonus, c.seconds, c.rows), c.points)
        << c.speed << " " << c.seconds << " " << c.rows;
}

// NextLevel moves at most one level per call, so a score that jumps over two thresholds needs a
// second call to catch up.
TEST(TetrisRules, OneLevelPerScoreChange) {
  const std::vector<LevelData> levels{{0}, {100}, {200}};
  EXPECT_EQ(NextLevel(levels, 0, 50), 0);
  EXPECT_EQ(NextLevel(levels, 0, 250), 1);  // two thresholds passed: one level
  EXPECT_EQ(NextLevel(levels, 1, 250), 2);
  EXPECT_EQ(NextLevel(levels, 2, 9999), 2);  // no next level
}

TEST(MobileGesture, TapsAndSwipes) {
  MobileGesture g(50, 80);
  std::vector<MobileInputType> seen;
  // The gesture has to be read before EndFrame, which consumes it.
  auto frame = [&] {
    seen.push_back(g.CurrentInputType());
    g.EndFrame();
  };
  g.PointerDown({0, 0});
  g.PointerUp({500, 0});  // no drag: a tap wherever it ends
  frame();
  frame();  // the next frame sees nothing
  g.PointerDown({0, 0});
  g.Drag({-60, -60});  // |dx| = |dy|: horizontal
  frame();
  g.PointerUp({-60, -60});
  g.PointerDown({0, 0});
  // Each further 55 to the left gives another swipe within the same touch, unlike vertical swipes.
  for (int x = -55; x >= -165; x -= 55) {
    g.Drag({static_cast<float>(x), 0});
    frame();
  }
  g.PointerUp({-165, 0});
  g.PointerDown({0, 0});
  // Pointer y grows upwards, opposite to the grid's rows, so a negative y is a swipe down.
  g.Drag({0, -90});
  frame();
  g.Drag({0, -180});  // one vertical swipe per touch
  frame();
  EXPECT_EQ(seen, (std::vector<MobileInputType>{MobileInputType::Tap, MobileInputType::None,
                                                 MobileInputType::SwipeLeft, MobileInputType::SwipeLeft,
                                                 MobileInputType::SwipeLeft, MobileInputType::SwipeLeft,
                                                 MobileInputType::SwipeDown, MobileInputType::None}));
}

}  // namespace
