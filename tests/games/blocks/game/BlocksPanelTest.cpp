// The figure panel through the pointer: what a press, a drag and a release do in each state
// of the game, how a figure's blocks are laid out, and its see-through state.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"
#include "engine/transform/Transform.h"

namespace BlocksGameTests {
namespace {

// Sets up one figure per test in a known slot, drives it with the fixture's pointer helpers and
// reads the outcome from the slot's transform, the field rows and the model behind M(). The
// pointer tests split a drag into Hold and Release, so the game state can change in between and
// the state in force at each half decides the result. The layout and see-through tests instead
// look at the slot's blocks after a spawn or a placement. InSlot is the shared probe for a figure
// at rest.
class BlocksPanelTest : public BlocksGameFixture {
 protected:
  Engine::Transform& SlotTransform(int slot) const { return Engine::Transform::Of(SlotView(slot).gameObject()); }
  // Both comparisons are exact, so a figure that is off its slot by any distance, or still at its
  // drag scale, does not count as being in the slot.
  bool InSlot(int slot) const {
    return SlotTransform(slot).LocalPosition() == Engine::Vector3{} &&
           SlotTransform(slot).LocalScale().x == FigureView::NORMAL_STATE_SCALE;
  }
};

TEST_F(BlocksPanelTest, AReleaseWhilePausedLeavesTheFigureWhereItWasDraggedAndPlacesNothing) {
  StartGame();
  Give(0, "Dot");
  Hold(0, {4, 4});
  const Engine::Vector3 dragged = SlotTransform(0).Position();
  ASSERT_FALSE(InSlot(0));
  // The pause comes while the figure is still held, so it is the release, not the press, that
  // meets the paused state.
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(M().gameState->Value() != GameState::GameOver && Game().Host().gamePaused->Value());
  Release();
  EXPECT_EQ(SlotTransform(0).Position(), dragged);
  EXPECT_EQ(FieldRows(), std::vector<std::string>(8, "........"));
  EXPECT_TRUE(SlotView(0).gameObject().ActiveSelf());
}

TEST_F(BlocksPanelTest, APressIsIgnoredWhilePausedDuringAFieldClearAndAfterTheEnd) {
  enum class When { Paused, FieldClear, GameOver };
  for (When when : {When::Paused, When::FieldClear, When::GameOver}) {
    StartGame();
    Give(0, "Dot");
    int taken = 0;
    // The callback writes to this round's local counter by reference, so the subscription has to
    // be disposed before the round ends.
    auto watch = M().onTakeFigure->Subscribe([&](const FigureViewHandle&, const Engine::Vector3&) { ++taken; });
    if (when == When::Paused) {
      ASSERT_TRUE(Click("PauseButton"));
    }
    // No real clear runs here; closing the input flag by hand puts the game in the state the press
    // has to respect.
    if (when == When::FieldClear) M().inputAllowed->SetValue(false);
    if (when == When::GameOver) M().gameState->SetValue(GameState::GameOver);
    Hold(0, {4, 4});
    EXPECT_EQ(taken, 0) << static_cast<int>(when);
    EXPECT_TRUE(InSlot(0)) << static_cast<int>(when);
    Release();
    EXPECT_EQ(FieldRows(), std::vector<std::string>(8, "........")) << static_cast<int>(when);
    watch->Dispose();
    host->Dispose();
    host.reset();
    Step(4);
  }
}

TEST_F(BlocksPanelTest, TheEndOfTheGameWhileAFigureIsHeldPutsItBackAtHalfSize) {
  StartGame();
  Give(2, "Corner");
  Hold(2, {2, 2});
  ASSERT_FLOAT_EQ(SlotTransform(2).LocalScale().x, 1) << "held at full size";
  // The figure goes back on the state change itself, before the pointer is released; the later
  // release then has nothing to place.
  M().gameState->SetValue(GameState::GameOver);
  EXPECT_TRUE(InSlot(2));
  Release();
  EXPECT_TRUE(InSlot(2));
  EXPECT_EQ(FieldRows(), std::vector<std::string>(8, "........"));
}

TEST_F(BlocksPanelTest, AFigureIsLaidOutAroundItsCentreRowByRowFromTheBottom) {
  StartGame();
  // The centre of a 3 by 2 figure lies at (1, 0.5) in cell units, so cell [x,y] sits at (x - 1, y
  // - 0.5): Block[2,1] comes out at 1.00 and 0.50.
  FigureData wide("Wide", 99, 3, 2, std::vector<bool>(6, true));
  wide.Paint(FindBlockConfig(Game().Assets().gameConfig->blockConfigs, 2)->GetData());
  M().onSpawnNewFigure->Notify(std::make_shared<const FigureData>(wide), 1);
  std::vector<std::string> layout;
  for (const auto& block : SlotView(1).BlockViews()) {
    const auto p = Engine::Transform::Of(block->gameObject()).LocalPosition();
    // Four characters are kept, minus sign included, so -1.000000 reads "-1.0" while 0.500000
    // reads "0.50".
    layout.push_back(block->gameObject().Name() + " " + std::to_string(p.x).substr(0, 4) + " " +
                     std::to_string(p.y).substr(0, 4) + " " + block->Sprite());
  }
  EXPECT_EQ(layout, (std::vector<std::string>{"Block[0,0] -1.0 -0.5 block_green", "Block[1,0] 0.00 -0.5 block_green",
                                              "Block[2,0] 1.00 -0.5 block_green", "Block[0,1] -1.0 0.50 block_green",
                                              "Block[1,1] 0.00 0.50 block_green", "Block[2,1] 1.00 0.50 block_green"}));
}

TEST_F(BlocksPanelTest, AFigureThatFitsNowhereIsSeeThroughUntilAClearMakesRoomForIt) {
  StartGame();
  // Only row 0 has room, for nothing wider than a dot... and for the dot itself.
  SetField({"########", "########", "########", "########", "########", "########", "#.######", "#######."});
  // The two gaps, (1,1) and (7,0), do not touch, so a line of two fits nowhere while a dot fits
  // either.
  Give(0, "Line2");
  Give(1, "Dot");
  EXPECT_TRUE(SlotView(0).IsTransparent());
  EXPECT_FALSE(SlotView(1).IsTransparent());
  Drop(1, {7, 0});  // completes row 0 and column 7
  // The first check falls 0.05 s after the drop, before the redraw, and the second 0.15 s after
  // it.
  StepSeconds(0.05);
  EXPECT_TRUE(SlotView(0).IsTransparent()) << "redrawn 0.1 s after a placement";
  StepSeconds(0.1);
  EXPECT_FALSE(SlotView(0).IsTransparent());
  const auto* block = SlotView(0).BlockViews().front().Get();
  EXPECT_FALSE(block->previewSpriteRenderer->gameObject().ActiveSelf());
  EXPECT_TRUE(block->spriteRenderer->Enabled());
}

}  // namespace
}  // namespace BlocksGameTests
