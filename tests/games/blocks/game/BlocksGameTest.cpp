// The Blocks game in the host on the virtual clock, played through the pointer: scoring of
// lines as the flow times it, refused drops, the preview, the end of the game (once, the
// finish 3 s later), the field clear, and the switch of the rules that must not lose points.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"
#include "app/ui/blocks/BlocksScene.h"
#include "engine/transform/Transform.h"
#include "engine/ui/EventSystem.h"

namespace BlocksGameTests {
namespace {

class BlocksGameTest : public BlocksGameFixture {
 protected:
  // Counts what the flow tells the host and shows.
  void Watch() {
    // Needs a started game, as the triggers belong to it, and has to run before the drops whose
    // events are to be counted.
    const auto& host = Game().Host();
    _watch.push_back(host.finishGameTrigger->Subscribe([this] { ++finished; }));
    _watch.push_back(host.startGameTrigger->Subscribe([this] { ++started; }));
    _watch.push_back(M().showGameOverMessage->Subscribe([this](const std::string& text, const Engine::Vector3&) {
      endMessages.push_back(text);
    }));
    _watch.push_back(M().showAddScoreEvent->Subscribe([this](const uint32_t& points, const std::string& text,
                                                             const Engine::Vector3&) {
      // An entry is the points alone, as "18", or the points and the message key, as "35
      // Blocks/Message.Good".
      pops.push_back(std::to_string(points) + (text.empty() ? "" : " " + text));
    }));
    _watch.push_back(M().onClearFieldDoneTrigger->Subscribe([this] { ++clearsDone; }));
  }
  void TearDown() override {
    // The callbacks write to this test's members, so they are cut off before the fixture takes the
    // game down.
    for (auto& s : _watch) s->Dispose();
    BlocksGameFixture::TearDown();
  }

  int finished = 0, started = 0, clearsDone = 0;
  std::vector<std::string> endMessages, pops;

 private:
  std::vector<::Rx::DisposablePtr> _watch;
};

// The bottom row lacks x = 7 alone, so a dot at {7, 0} completes it.
const std::vector<std::string> ROW_BUT_ONE = {
    "........", "........", "........", "........", "........", "........", "........", "#######.",
};

TEST_F(BlocksGameTest, AFullRowScores18HalfASecondAfterTheDropAndTheFirstDropStartsTheGame) {
  StartGame();
  Watch();
  SetField(ROW_BUT_ONE);
  Give(0, "Dot");
  EXPECT_EQ(M().gameState->Value(), GameState::Start);

  Drop(0, {7, 0});
  EXPECT_EQ(started, 1);
  EXPECT_EQ(M().gameState->Value(), GameState::Action);
  EXPECT_EQ(Score(), 1u) << "the place points come at once";
  EXPECT_EQ(FieldRows().back(), "........") << "the row is cleared at the drop";
  EXPECT_FALSE(SlotView(0).gameObject().ActiveSelf()) << "an accepted figure leaves its slot";
  // The checks at 0.45 s and 0.55 s enclose the half second after which the line is paid.
  StepSeconds(0.45);
  EXPECT_EQ(Score(), 1u);
  StepSeconds(0.1);
  EXPECT_EQ(Score(), 19u) << "10 for the line and 8 destroy points";
  EXPECT_EQ(pops, std::vector<std::string>{"18"}) << "one line: the plain score pop-up";
  EXPECT_EQ(M().comboSeries->Value(), 1u);
}

TEST_F(BlocksGameTest, ARowAndAColumnTogetherScore20PlusTheirCellsWithTheGoodMessage) {
  StartGame();
  Watch();
  // The column x = 7 from y = 1 up and the row y = 0 up to x = 6 both lack the corner {7, 0}, so
  // one dot completes the two of them. They hold 7 + 7 + 1 = 15 cells, and the dot's own place
  // point is the 1 added below.
  SetField({
      ".......#", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#", "#######.",
  });
  Give(0, "Dot");
  Drop(0, {7, 0});
  StepSeconds(0.6);
  // 20 + 15 distinct cells; the crossing cell, visited twice, adds the Empty block's 0.
  EXPECT_EQ(Score(), 1u + 35u);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0], "35 Blocks/Message.Good");
}

TEST_F(BlocksGameTest, InComboModeTheFactorAtTheDropMultipliesAndTheScoreWaitsForTheComboPopup) {
  StartGame();
  Watch();
  // Three clears in a row switch combo mode on (series 3 x multiplier 2 = factor 6).
  for (int i = 0; i < 3; ++i) {
    SetField(ROW_BUT_ONE);
    Give(0, "Dot");
    Drop(0, {7, 0});
    // Longer than the 1.7 s a score can wait during a series, so a clear is paid before the field
    // is written again and before the score is noted below.
    StepSeconds(2);
  }
  ASSERT_TRUE(M().comboActive->Value());
  ASSERT_FLOAT_EQ(M().comboModificator->Value(), 6);
  const uint32_t before = Score();
  SetField(ROW_BUT_ONE);
  Give(0, "Dot");
  Drop(0, {7, 0});
  StepSeconds(1.65);
  EXPECT_EQ(Score(), before + 1) << "with a series running the points come 1.7 s after the drop";
  StepSeconds(0.1);
  // The row is worth 10 + 8 = 18, and 18 x 6 = 108. The 1 is the dot's place point, which is not
  // multiplied.
  EXPECT_EQ(Score(), before + 1 + 108) << "18 at the factor in force at the drop";
  // This was the fourth clear in a row: series 4 x multiplier 2 = 8. Had the step come first, the
  // row would have paid 18 x 8 = 144.
  EXPECT_FLOAT_EQ(M().comboModificator->Value(), 8) << "the drop's own step came after its score";
}

TEST_F(BlocksGameTest, ARefusedDropChangesNothingAndTheFigureGoesBackToItsSlot) {
  StartGame();
  Watch();
  SetField({
      "........", "........", "........", "........", "........", "........", "........", "###.....",
  });
  Give(0, "Line2");
  const auto before = FieldRows();
  // The bottom row is filled up to x = 2, so the figure's own cell (0, 0) already lands on a
  // block.
  Drop(0, {2, 0});  // over a filled cell
  // Leaves time for the figure to return, and for points that came late by mistake to show up.
  StepSeconds(1);
  EXPECT_EQ(FieldRows(), before);
  EXPECT_EQ(Score(), 0u);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(M().gameState->Value(), GameState::Start);
  EXPECT_EQ(M().comboSeries->Value(), 0u);
  auto& view = SlotView(0);
  EXPECT_TRUE(view.gameObject().ActiveSelf());
  EXPECT_EQ(Engine::Transform::Of(view.gameObject()).LocalPosition(), (Engine::Vector3{}));
  EXPECT_FLOAT_EQ(Engine::Transform::Of(view.gameObject()).LocalScale().x, FigureView::NORMAL_STATE_SCALE);
}

TEST_F(BlocksGameTest, HoldingAFigureShowsWhereItLandsAndWhatItClearsWithoutChangingTheField) {
  StartGame();
  SetField(ROW_BUT_ONE);
  // Painted with config 4, which is red, so that the preview can be told from the row's blue
  // blocks.
  Give(0, "Dot", 4);
  const auto before = FieldRows();
  Hold(0, {7, 0});
  // The preview is not drawn with the pointer event itself, so some frames have to pass.
  StepSeconds(0.25);
  auto* target = M().fieldView->BlockAt({7, 0});
  EXPECT_TRUE(target->previewSpriteRenderer->gameObject().ActiveSelf());
  EXPECT_EQ(target->previewSpriteRenderer->Sprite(), "block_red");
  EXPECT_EQ(M().fieldView->BlockAt({0, 0})->Sprite(), "block_red") << "the line it completes takes its colour";
  EXPECT_EQ(M().fieldView->BlockAt({0, 1})->Sprite(), "block_empty");
  // The colours above are in the view alone; the model must still be as it was before the press.
  EXPECT_EQ(FieldRows(), before);
  // Dragged beside the field: the preview goes with the next update, and letting go there
  // places nothing.
  const auto beside = Game().Scene().camera->WorldToScreenPoint({-6, 0, 0}).xy();
  // Sent directly, as the fixture's Release() would still let go over the field.
  Engine::UI::EventSystem::PointerMoved(beside);
  StepSeconds(0.15);
  EXPECT_FALSE(target->previewSpriteRenderer->gameObject().ActiveSelf());
  EXPECT_EQ(M().fieldView->BlockAt({0, 0})->Sprite(), "block_blue");
  Engine::UI::EventSystem::PointerReleased(beside);
  EXPECT_EQ(FieldRows(), before);
  EXPECT_TRUE(SlotView(0).gameObject().ActiveSelf());
}

TEST_F(BlocksGameTest, PlacingTheLastFigureOfAWaveBringsTheNextWaveATenthOfASecondLater) {
  StartGame();
  for (int slot = 0; slot < 3; ++slot) Give(slot, "Dot");
  // Three separate cells of the top row, so no line is completed and nothing but the empty slots
  // can bring the wave.
  Drop(0, {0, 7});
  Drop(1, {2, 7});
  Drop(2, {4, 7});
  EXPECT_EQ(M().currentWave->Value(), 0);
  // The checks at 0.05 s and 0.15 s enclose the tenth of a second. Slots that show again at the
  // end prove that the new wave filled them.
  StepSeconds(0.05);
  EXPECT_EQ(M().currentWave->Value(), 0);
  StepSeconds(0.1);
  EXPECT_EQ(M().currentWave->Value(), 1);
  EXPECT_EQ(M().placedElements->Value(), 3);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(SlotView(slot).gameObject().ActiveSelf()) << slot;
}

// A hole in every row and column, so no line is full, and no room for a 3 x 3 square:
// after the dot lands in (1, 0) nothing else fits.
const std::vector<std::string> NO_ROOM = {
    "#######.", "######.#", "#####.##", "####.###", "###.####", "##.#####", "#.######", "..######",
};

TEST_F(BlocksGameTest, NoMoveLeftEndsTheGameOnceAndTheFinishComesThreeSecondsLater) {
  StartGame();
  Watch();
  SetField(NO_ROOM);
  Give(0, "Dot");
  Give(1, "Square3");
  Give(2, "Square3");
  Drop(0, {1, 0});
  // Stops at the first frame that is over, so that the 3 s below are measured from the end of the
  // game. The limit of 30 frames keeps a game that never ends from hanging the test.
  for (int frame = 0; frame < 30 && M().gameState->Value() != GameState::GameOver; ++frame) Step();
  ASSERT_EQ(M().gameState->Value(), GameState::GameOver);
  EXPECT_EQ(endMessages, std::vector<std::string>{"Blocks/GameOver.NoPlace"});
  StepSeconds(2.95);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.1);
  EXPECT_EQ(finished, 1) << "the finish comes 3 s after the end";
  // Time enough for a second finish or message to arrive if the end were handled twice.
  StepSeconds(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(endMessages.size(), 1u);
  ASSERT_NE(GameOverScreen(), nullptr);
  EXPECT_TRUE(GameOverScreen()->gameObject().ActiveSelf());
}

TEST_F(BlocksGameTest, TimeRunningOutDuringAFieldClearEndsTheGameOnceAndStopsTheClear) {
  // The clear takes 4 s and the game 3 s, so the time must run out while the field is still being
  // changed.
  StartGame(Tuning(3, /*fieldClearEnabled=*/true, /*fieldClearDuration=*/4));
  Watch();
  SetField(NO_ROOM);
  Give(0, "Dot");
  Give(1, "Square3");
  Give(2, "Square3");
  Drop(0, {1, 0});  // starts the 3 s timer
  StepSeconds(0.15);
  EXPECT_EQ(M().gameState->Value(), GameState::Action) << "the field is cleared instead of ending the game";
  EXPECT_FALSE(M().inputAllowed->Value());
  StepSeconds(1.2);
  // This cell is empty in NO_ROOM and the dot went to {1, 0}, so a block here can come from the
  // clear alone.
  EXPECT_EQ(M().field->Block(0, 0).type, BlockType::Simple) << "the clear is filling the field";

  // 0.15 + 1.2 + 2 = 3.35 s since the drop: past the end of the game, short of the end of the
  // clear.
  StepSeconds(2);  // the time is up at 3 s, in the middle of the clear
  EXPECT_EQ(M().gameState->Value(), GameState::GameOver);
  EXPECT_EQ(endMessages, std::vector<std::string>{"Blocks/GameOver.Time"});
  EXPECT_TRUE(M().inputAllowed->Value()) << "game over gives input back";
  const auto stoppedAt = FieldRows();
  // Outlasts the rest of the clear and the 3 s before the finish, so a clear that ran on would
  // change the rows or count as done.
  StepSeconds(10);
  EXPECT_EQ(FieldRows(), stoppedAt) << "the clear stopped where it was";
  EXPECT_EQ(clearsDone, 0);
  EXPECT_EQ(endMessages.size(), 1u);
  EXPECT_EQ(finished, 1);
}

TEST_F(BlocksGameTest, AFieldClearEmptiesTheFieldAndPlayGoesOn) {
  StartGame(Tuning(60, /*fieldClearEnabled=*/true, /*fieldClearDuration=*/0));
  Watch();
  SetField(NO_ROOM);
  Give(0, "Dot");
  Give(1, "Square3");
  Give(2, "Square3");
  Drop(0, {1, 0});
  StepSeconds(0.15);
  EXPECT_EQ(clearsDone, 1);
  EXPECT_EQ(FieldRows(), std::vector<std::string>(8, "........"));
  EXPECT_EQ(M().field->Block(3, 3).id, 0) << "emptied cells hold the Empty config's id";
  EXPECT_TRUE(M().inputAllowed->Value());
  EXPECT_EQ(M().gameState->Value(), GameState::Action);
  EXPECT_FALSE(SlotView(1).IsTransparent()) << "the figures fit again";
  // A 3 x 3 square found no room before the clear; now it is accepted at the corner and leaves its
  // slot.
  Drop(1, {0, 0});
  EXPECT_FALSE(SlotView(1).gameObject().ActiveSelf());
}

TEST_F(BlocksGameTest, PointsStillWaitingWhenTheRulesAreReplacedAreAddedThen) {
  StartGame();
  Watch();
  SetField(ROW_BUT_ONE);
  Give(0, "Dot");
  Drop(0, {7, 0});
  // Less than the half second before the line is paid, so its 18 points are still waiting when the
  // rules change.
  StepSeconds(0.2);
  ASSERT_EQ(Score(), 1u);
  Game().SwitchToLogicEntity();  // as the tutorial gives way to the normal game
  EXPECT_EQ(Score(), 19u) << "the line's 18 are not lost";
  // Well past the moment when the replaced rules would have paid the line themselves.
  StepSeconds(3);
  EXPECT_EQ(Score(), 19u) << "and not added twice";
  EXPECT_TRUE(pops.empty()) << "a replaced rule shows no pop-up";
}

TEST_F(BlocksGameTest, ATuningTheGameCannotReadEndsTheRequestWithAZeroResult) {
  // Hosted directly, because StartGame requires that a game was built. The text is valid JSON, but
  // a number and not an object.
  Host(Vornek::Quintar::UI::BlocksScene::SCENE_NAME, "123");
  Load();
  // Stops the test if no result came, since the next line reads through it.
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->score, 0u);
  EXPECT_TRUE(log.Contains("Blocks tuning is not valid"));
}

}  // namespace
}  // namespace BlocksGameTests
