// The bomb, rocket and ufo in the host, dropped through the pointer: what each clears and
// scores, the sweep of the rocket's sprites, the camera shakes, the preview of the held
// bonus only, a drop beside the field, and the name under a bonus in its slot.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"
#include "engine/sprites/WorldDrawList.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "sdk/localization/Localization.h"

namespace BlocksGameTests {
namespace {

// SetField indexes a row for each y and a character for each x without a bounds check, so a field
// needs its full eight rows of eight.
const std::vector<std::string> FULL(8, "########");

class BlocksBonusTest : public BlocksGameFixture {
 protected:
  // Counts in the model, through FieldRows, so it is right at once even while the sprites still
  // change. A diamond does not count as empty.
  int EmptyCells() const {
    int empty = 0;
    for (const auto& row : FieldRows()) empty += static_cast<int>(std::count(row.begin(), row.end(), '.'));
    return empty;
  }
  // Serves twice: its position shows whether a shake is under way, and its address is the target
  // by which Tween::Kill finds the shakes.
  Engine::Transform& CameraTransform() const { return Engine::Transform::Of(Game().Scene().camera->gameObject()); }
};

TEST_F(BlocksBonusTest, EachBonusClearsItsCellsAndScoresTheirPointsTimesItsMultiplier) {
  struct Case {
    BonusType type;
    CellPos drop;
    int cleared;
    uint32_t score;  // every cell holds 1 place and 1 destroy point
  };
  // The bomb takes the 3 x 3 square round its cell, cut off at the field's edge: 2 x 2 = 4 in a
  // corner, 3 x 2 = 6 at a side, 9 inside. At 2 points a cell that gives 8, 12 and 18. The rocket
  // and the ufo take 8 cells, worth 16, and are expected to score 24, one and a half times as
  // much.
  const Case cases[] = {
      {BonusType::Bomb, {0, 0}, 4, 8},  {BonusType::Bomb, {7, 7}, 4, 8},  {BonusType::Bomb, {3, 0}, 6, 12},
      {BonusType::Bomb, {0, 5}, 6, 12}, {BonusType::Bomb, {3, 4}, 9, 18}, {BonusType::Rocket, {5, 2}, 8, 24},
      {BonusType::Ufo, {6, 1}, 8, 24},
  };
  for (const Case& c : cases) {
    const std::string label = "bonus " + std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.drop.x) +
                              "," + std::to_string(c.drop.y);
    StartGame();
    SetField(FULL);
    GiveBonus(1, c.type);
    DropBonus(1, c.drop);
    // No frame is stepped between the release and these checks, so the cells, the state and the
    // slot must change within the drop itself.
    EXPECT_EQ(EmptyCells(), c.cleared) << label;
    EXPECT_EQ(M().gameState->Value(), GameState::Action) << label << ": a bonus can be the first move";
    EXPECT_FALSE(SlotBonusView(1).gameObject().ActiveSelf()) << label;
    EXPECT_EQ(M().placedElements->Value(), 1) << label;
    StepSeconds(0.45);
    EXPECT_EQ(Score(), 0u) << label << ": the points wait for the combo step";
    StepSeconds(0.1);
    EXPECT_EQ(Score(), c.score) << label;
    // The game lasts 60 s and about 0.55 s are played, so the bonus's 3 s leave some 62.45 s. The
    // 2 s of a destroyed line would leave 61.45 s and fail here.
    EXPECT_GT(Vornek::Framework::TotalSeconds(*Game().Host().gameOverTimeLeft->Value()), 62)
        << label << ": 3 s of bonus time";
    // The fixture looks its game up by type, so the old one has to be gone before the next case
    // starts, or it could be the one found.
    host->Dispose();
    host.reset();
    Step(4);
  }
}

// StartGame leaves the field empty here, as no SetField follows.
TEST_F(BlocksBonusTest, ABombOnEmptyCellsScoresNothingFailsTheComboAndIsStillUsedUp) {
  StartGame();
  int skipped = 0;
  auto watch = M().onSkipCombo->Subscribe([&] { ++skipped; });
  GiveBonus(0, BonusType::Bomb);
  // Forgets what was played up to now, so the count below is of the drop's own sounds.
  sounds.clear();
  DropBonus(0, {4, 4});
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(SlotBonusView(0).gameObject().ActiveSelf());
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "blocks_booster_bomb"), 1);
  // Kill returns how many tweens it stopped for this target, so 1 means a single shake.
  EXPECT_EQ(Engine::Tween::Kill(&CameraTransform()), 1) << "the camera shakes";
  StepSeconds(2);
  EXPECT_EQ(Score(), 0u);
  watch->Dispose();
}

TEST_F(BlocksBonusTest, TheUfoShakesTheCameraTwiceWhenItScoresAndTheShakeEndsWhereItBegan) {
  for (bool scores : {true, false}) {
    StartGame();
    if (scores) SetField(FULL);
    // Taken before the drop: the shake must leave this position by 0.1 s and be back on it exactly
    // by 0.3 s.
    const Engine::Vector3 before = CameraTransform().Position();
    GiveBonus(2, BonusType::Ufo);
    DropBonus(2, {2, 2});
    StepSeconds(0.1);
    EXPECT_NE(CameraTransform().Position(), before) << scores;
    StepSeconds(0.2);
    EXPECT_EQ(CameraTransform().Position(), before) << scores;
    GiveBonus(2, BonusType::Ufo);
    // The first ufo has emptied some cells, so the field is filled again for the second one to
    // score as well.
    if (scores) SetField(FULL);
    DropBonus(2, {2, 2});
    // Counted right after the release, before a frame is stepped, so that no shake has ended yet.
    EXPECT_EQ(Engine::Tween::Kill(&CameraTransform()), scores ? 2 : 1) << scores;
    host->Dispose();
    host.reset();
    Step(4);
  }
}

TEST_F(BlocksBonusTest, TheRocketsRowTurnsEmptyFromLeftToRightWithinAThirdOfASecond) {
  StartGame();
  SetField(FULL);
  GiveBonus(0, BonusType::Rocket);
  DropBonus(0, {4, 6});
  // Reads the view's sprite, which lags behind the model during the sweep.
  auto sprite = [this](int x) { return M().fieldView->BlockAt({x, 6})->Sprite(); };
  EXPECT_EQ(M().field->Block(7, 6).type, BlockType::Empty) << "the model is cleared at once";
  EXPECT_EQ(sprite(0), "block_empty");
  EXPECT_EQ(sprite(7), "block_blue");
  // At 0.16 s the sweep has to be past x = 3 and short of x = 5; x = 4 is left open, as it lies on
  // the boundary.
  StepSeconds(0.16);
  EXPECT_EQ(sprite(3), "block_empty");
  EXPECT_EQ(sprite(5), "block_blue");
  StepSeconds(0.2);
  for (int x = 0; x < FIELD_WIDTH; ++x) EXPECT_EQ(sprite(x), "block_empty") << x;
  // The cell just below the drop keeps its block, so the rocket has not cleared its column.
  EXPECT_EQ(M().fieldView->BlockAt({4, 5})->Sprite(), "block_blue");
}

TEST_F(BlocksBonusTest, OnlyTheHeldBonusShowsItsPreviewAndADropBesideTheFieldKeepsIt) {
  StartGame();
  GiveBonus(0, BonusType::Rocket);
  // The bomb is there to stay in its slot: a preview of it would turn up in the scan of the whole
  // field below.
  GiveBonus(1, BonusType::Bomb);
  HoldBonus(0, {5, 3});
  StepSeconds(0.15);
  std::vector<std::string> previews;
  for (int y = 0; y < FIELD_HEIGHT; ++y)
    for (int x = 0; x < FIELD_WIDTH; ++x)
      if (auto* renderer = M().fieldView->BlockAt({x, y})->bonusPreviewSpriteRenderer.Get();
          renderer->gameObject().ActiveSelf())
        previews.push_back(std::to_string(x) + "," + std::to_string(y) + " " + renderer->Sprite());
  EXPECT_EQ(previews, std::vector<std::string>{"0,3 bonus_rocket_preview"})
      << "the row's first cell, the rocket's only";

  // A world point left of the field, turned into the screen position that the pointer events take.
  // The fixture's Release() would let go at the point of HoldBonus, over the field, so the events
  // are sent directly.
  const auto beside = Game().Scene().camera->WorldToScreenPoint({-7, 0, 0}).xy();
  Engine::UI::EventSystem::PointerMoved(beside);
  Engine::UI::EventSystem::PointerReleased(beside);
  EXPECT_TRUE(SlotBonusView(0).gameObject().ActiveSelf());
  // The view's local position is relative to its slot, so zero means it is back in place.
  EXPECT_EQ(Engine::Transform::Of(SlotBonusView(0).gameObject()).LocalPosition(), (Engine::Vector3{}));
  EXPECT_EQ(M().placedElements->Value(), 0);
  EXPECT_EQ(M().gameState->Value(), GameState::Start);
  EXPECT_FALSE(M().fieldView->BlockAt({0, 3})->bonusPreviewSpriteRenderer->gameObject().ActiveSelf());
}

TEST_F(BlocksBonusTest, ABonusInItsSlotShowsItsTranslatedNameInTheWorldExceptWhileHeld) {
  // Installed before the game starts, so that the label finds its languages when the bonus
  // arrives.
  Sdk::Installed<Sdk::Localization>::Scope package;
  package->AddLanguage("English", {{"Blocks/Bonus.Rocket", "Rocket"}});
  package->AddLanguage("Test", {{"Blocks/Bonus.Rocket", "[Röçkét ~~]"}});
  package->SetCurrentLanguage("English");
  StartGame();
  GiveBonus(2, BonusType::Rocket);
  auto* label = SlotBonusView(2).bonusName.Get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "Rocket");
  // Collects the texts that are really drawn. The label itself still holds its text while hidden,
  // so asking it would not show that the name is gone.
  auto names = [] {
    std::vector<std::string> texts;
    for (const auto& item : Engine::CollectWorldView().items)
      if (item.kind == Engine::WorldItem::Kind::Text) texts.push_back(item.text);
    return texts;
  };
  EXPECT_EQ(names(), std::vector<std::string>{"Rocket"}) << "the main camera draws it";
  package->SetCurrentLanguage("Test");
  EXPECT_EQ(label->Text(), "[Röçkét ~~]") << "again in the new language";

  HoldBonus(2, {3, 3});
  EXPECT_TRUE(names().empty()) << "no name while it is dragged";
  const auto beside = Game().Scene().camera->WorldToScreenPoint({-7, 0, 0}).xy();
  Engine::UI::EventSystem::PointerMoved(beside);
  Engine::UI::EventSystem::PointerReleased(beside);
  EXPECT_EQ(names(), std::vector<std::string>{"[Röçkét ~~]"}) << "back in its slot";
  GiveBonus(2, BonusType::Rocket);
  // The field is empty, yet the bonus is used up, as a bonus needs no blocks under it to be
  // accepted.
  DropBonus(2, {3, 3});
  EXPECT_TRUE(names().empty()) << "used up: hidden with its view";
}

}  // namespace
}  // namespace BlocksGameTests
