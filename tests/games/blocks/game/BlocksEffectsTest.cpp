// The Blocks game's feedback in the host: the field clear's two halves with their messages
// (and the blocks they fill in), the score and combo pop-ups, the combo decoration, and the
// routine queue that runs the clear's halves one after the other.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"
#include "app/games/blocks/view/RoutineQueue.h"
#include "framework/core/Exceptions.h"

namespace BlocksGameTests {
namespace {

// After the dot lands in (1, 0) nothing else fits.
const std::vector<std::string> NO_ROOM = {
    "#######.", "######.#", "#####.##", "####.###", "###.####", "##.#####", "#.######", "..######",
};
const std::vector<std::string> ROW_BUT_ONE = {
    "........", "........", "........", "........", "........", "........", "........", "#######.",
};

class BlocksEffectsTest : public BlocksGameFixture {
 protected:
  void FillUpTheField() {
    SetField(NO_ROOM);
    Give(0, "Dot");
    Give(1, "Square3");
    Give(2, "Square3");
    Drop(0, {1, 0});
  }
  // The texts of the pop-ups a screen shows now.
  template <class Screen>
  std::vector<std::string> Shown(const Engine::ComponentHandle<Screen>& screen) const {
    std::vector<std::string> texts;
    for (auto* text : screen->popupViewsRoot->gameObject().template GetComponentsInChildren<Engine::UI::Text>())
      if (text->gameObject().Name().find("Shadow") == std::string::npos) texts.push_back(text->GetText());
    return texts;
  }
};

TEST_F(BlocksEffectsTest, AFieldClearFillsTheFieldWithItsBlocksThenEmptiesItUnderItsTwoMessages) {
  StartGame(Tuning(60, /*fieldClearEnabled=*/true, /*fieldClearDuration=*/4));
  const auto& popUps = Game().Scene().popUpAnimationScreenView;
  FillUpTheField();
  StepSeconds(0.15);  // the check after the drop starts the clear
  EXPECT_EQ(Shown(popUps), std::vector<std::string>{"Blocks/Message.NoSpace"});
  StepSeconds(1.0);
  const BlockData filled = M().field->Block(0, 0);
  EXPECT_EQ(filled.type, BlockType::Simple);
  EXPECT_NE(filled.id, 0) << "a filled cell holds its block config's id";
  EXPECT_EQ(M().fieldView->BlockAt({0, 0})->Sprite(),
            FindBlockConfig(Game().Assets().gameConfig->blockConfigs, filled.id)->sprite);
  StepSeconds(0.8);  // 0.2 s scale-in and 1.6 s shown
  EXPECT_TRUE(Shown(popUps).empty());
  StepSeconds(0.2);  // 2 s: the field is full and the emptying begins at the top
  EXPECT_EQ(Shown(popUps), std::vector<std::string>{"Blocks/Message.ClearField"});
  EXPECT_EQ(FieldRows().front(), "........");
  EXPECT_EQ(FieldRows().back(), "########");
  StepSeconds(2.05);
  EXPECT_EQ(FieldRows(), std::vector<std::string>(8, "........"));
  EXPECT_TRUE(M().inputAllowed->Value()) << "done after 4 s";
}

TEST_F(BlocksEffectsTest, AClearWithoutDurationEmptiesTheFieldInOneFrameUnderAShortMessage) {
  StartGame(Tuning(60, /*fieldClearEnabled=*/true, /*fieldClearDuration=*/0));
  int done = 0;
  auto watch = M().onClearFieldDoneTrigger->Subscribe([&] { ++done; });
  FillUpTheField();
  for (int frame = 0; frame < 30 && done == 0; ++frame) Step();
  ASSERT_EQ(done, 1);
  EXPECT_EQ(FieldRows(), std::vector<std::string>(8, "........"));
  EXPECT_EQ(Shown(Game().Scene().popUpAnimationScreenView), std::vector<std::string>{"Blocks/Message.ClearField"});
  StepSeconds(0.35);  // 0.1 s scale-in, 0.2 s shown
  EXPECT_TRUE(Shown(Game().Scene().popUpAnimationScreenView).empty());
  watch->Dispose();
}

TEST_F(BlocksEffectsTest, ScoresAndCombosShowTwoLinePopupsAndComboModeItsDecoration) {
  StartGame();
  const auto& scene = Game().Scene();
  SetField(ROW_BUT_ONE);
  Give(0, "Dot");
  Drop(0, {7, 0});
  StepSeconds(0.55);
  EXPECT_EQ(Shown(scene.scorePopupScreenView), (std::vector<std::string>{"+18", ""}));
  EXPECT_FALSE(scene.comboScreenView->comboBg->ActiveSelf());
  // Two more clears in a row: the combo pop-up from the second, combo mode from the third.
  for (int i = 0; i < 2; ++i) {
    StepSeconds(2);
    SetField(ROW_BUT_ONE);
    Give(0, "Dot");
    Drop(0, {7, 0});
    StepSeconds(0.55);
    EXPECT_EQ(Shown(scene.comboPopupScreenView),
              (std::vector<std::string>{"Blocks/Message.Combo", "x" + std::to_string(i + 2)}));
  }
  EXPECT_TRUE(M().comboActive->Value());
  EXPECT_TRUE(scene.comboScreenView->comboBg->ActiveSelf());
  EXPECT_TRUE(scene.comboScreenView->comboFlame->ActiveSelf());
  StepSeconds(3);
  EXPECT_TRUE(Shown(scene.comboPopupScreenView).empty()) << "a pop-up goes when its animation ends";
}

TEST(RoutineQueueTest, RunsOneAtATimeInOrderAndRefusesNone) {
  try {
    RoutineQueue queue(0, [](Routine) {});
    ADD_FAILURE() << "maxActive 0 was taken";
  } catch (const Vornek::Framework::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "maxActive");
    EXPECT_NE(std::string(e.what()).find("Must be at least one"), std::string::npos);
  }
  // The starter steps a routine at once and keeps it for the test to step on.
  std::vector<Routine> waiting;
  std::vector<std::string> log;
  auto starter = [&](Routine routine) {
    if (routine()) waiting.push_back(std::move(routine));
  };
  auto twoSteps = [&log](std::string name) {
    auto steps = std::make_shared<int>(0);
    return Routine([&log, name, steps]() -> std::optional<double> {
      log.push_back(name + std::to_string(*steps));
      return ++*steps < 2 ? std::optional<double>(1) : std::nullopt;
    });
  };
  RoutineQueue queue(1, starter);
  queue.Run(twoSteps("a"));
  queue.Run(twoSteps("b"));
  EXPECT_EQ(queue.Active(), 1u);
  EXPECT_EQ(queue.Queued(), 1u);
  EXPECT_EQ(log, std::vector<std::string>{"a0"});
  auto a = std::move(waiting.front());
  waiting.clear();
  EXPECT_FALSE(a()) << "a ends and b starts in the same step";
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b0"}));
  EXPECT_EQ(queue.Queued(), 0u);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_FALSE(waiting.front()());
  EXPECT_EQ(queue.Active(), 0u);
}

}  // namespace
}  // namespace BlocksGameTests
