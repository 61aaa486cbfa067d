// The scripted first game in the host, played through the pointer: the scripted cell only in
// the first two waves, the lines each wave completes, the hand, the held timer, the end
// screen and the hand-over to the normal rules.
#include <gtest/gtest.h>

#include "BlocksGameFixture.h"
#include "app/games/blocks/game/TutorialLogicEntity.h"
#include "app/games/blocks/view/TutorialScreenView.h"

namespace BlocksGameTests {
namespace {

// Plays the scripted first game through the pointer, with the wave's figure in slot 1, and checks
// what the player sees: filled cells, hand, timer, pause button, messages and end screen.
// StartTutorial has to come first in a host test, since it starts the game, subscribes to its
// messages and waits for the first wave's cells. Waves are then passed by dropping at the scripted
// cell and stepping the clock, until the continue button hands over to the normal game. Onboarding
// steps and messages are gathered by subscriptions held in _watch, which TearDown disposes after
// the fixture.
class BlocksTutorialTest : public BlocksGameFixture {
 protected:
  void SetUp() override {
    BlocksGameFixture::SetUp();
    auto tryTrack = std::make_shared<Analytics::TryTrackTutorialStepEvent>();
    _watch.push_back(
        tryTrack->Subscribe([this](const Analytics::TutorialAnalyticsData& data, const Analytics::TutorialStepAnswer&) {
          steps.push_back(data.stepName);
        }));
    Analytics::QuintarAnalyticsService::Ctx analyticsCtx;
    analyticsCtx.tryTrackTutorialStep = tryTrack;
    analytics = Analytics::QuintarAnalyticsService::Create(std::move(analyticsCtx));
    tutorialStep->SetValue(Data::TutorialStep::TUTORIAL_GAME);
  }
  void TearDown() override {
    BlocksGameFixture::TearDown();
    for (auto& s : _watch) s->Dispose();
    analytics->Dispose();
  }
  void StartTutorial(const std::string& tuning = Tuning()) {
    StartGame(tuning);
    // M() belongs to the running game, so this subscription can only be made after StartGame,
    // unlike the analytics one in SetUp.
    _watch.push_back(M().showAddScoreEvent->Subscribe(
        [this](const uint32_t&, const std::string& text, const Engine::Vector3&) { messages.push_back(text); }));
    StepSeconds(0.15);  // the first wave's cells
  }
  // An empty handle counts as not shown, and so does an object that is active itself but sits
  // under a hidden parent.
  bool Shown(const Engine::GameObjectHandle& object) const { return object.Get() && object->ActiveInHierarchy(); }
  int Filled() const {
    int filled = 0;
    for (const auto& row : FieldRows()) filled += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return filled;
  }

  std::vector<std::string> steps, messages;

 private:
  std::vector<::Rx::DisposablePtr> _watch;
};

TEST_F(BlocksTutorialTest, EachWaveTakesItsFigureOnlyAtTheScriptedCellAndClearsItsLines) {
  StartTutorial();
  const auto& scene = Game().Scene();
  ASSERT_TRUE(Game().Tutorial());
  EXPECT_TRUE(Shown(scene.tutorialView)) << "the hand points at the figure";
  EXPECT_FALSE(Shown(scene.timerPanel));
  EXPECT_FALSE(Shown(scene.pauseButton));
  EXPECT_EQ(Filled(), 12);

  // Wave 0: a drop that fits elsewhere is refused and the hand comes back.
  Hold(1, {0, 0});
  EXPECT_FALSE(Shown(scene.tutorialView)) << "hidden while the figure is held";
  Release();
  EXPECT_TRUE(Shown(scene.tutorialView));
  EXPECT_EQ(Filled(), 12);
  EXPECT_TRUE(SlotView(1).gameObject().ActiveSelf());
  // A refused drop is no placement: the game has not left its Start state.
  EXPECT_EQ(M().gameState->Value(), GameState::Start);

  struct Wave {
    CellPos origin;
    int scriptedCells;
    const char* message;
  };
  // In the last wave 24 scripted cells and the figure's 4 make 28, which is two full rows and two
  // full columns sharing 4 cells: 4 * 8 - 4. That clears more lines than the waves before it,
  // hence the other message.
  const Wave waves[] = {
      {{3, 3}, 12, "Blocks/Message.Good"}, {{3, 3}, 12, "Blocks/Message.Good"}, {{3, 3}, 24, "Blocks/Message.Great"}};
  for (int wave = 0; wave < 3; ++wave) {
    ASSERT_EQ(M().currentWave->Value(), wave);
    EXPECT_EQ(Filled(), waves[wave].scriptedCells) << wave;
    Drop(1, waves[wave].origin);
    EXPECT_FALSE(SlotView(1).gameObject().ActiveSelf()) << wave;
    EXPECT_EQ(Filled(), 0) << wave << ": the figure completes every scripted line";
    // Long enough for the message and for the next wave to arrive, so the checks below on the hand
    // already concern wave + 1.
    StepSeconds(2);
    ASSERT_EQ(messages.size(), static_cast<size_t>(wave + 1));
    EXPECT_EQ(messages.back(), waves[wave].message) << wave;
    EXPECT_EQ(Shown(scene.tutorialView), wave == 0) << wave << ": the hand points in the first two waves";
    EXPECT_FALSE(Shown(scene.timerPanel)) << wave << ": hidden while the host's timer runs too";
  }
  EXPECT_EQ(M().currentWave->Value(), 3);
}

TEST_F(BlocksTutorialTest, TheThirdWaveTakesTheFigureAnywhereItFits) {
  StartTutorial();
  // The first two waves accept only the scripted cell, so both have to be played there to reach
  // the third.
  Drop(1, {3, 3});
  StepSeconds(0.3);
  Drop(1, {3, 3});
  StepSeconds(0.3);
  ASSERT_EQ(M().currentWave->Value(), 2);
  Drop(1, {0, 0});
  EXPECT_FALSE(SlotView(1).gameObject().ActiveSelf());
  // At the corner the figure completes no line, so its 4 cells stay on the field beside the 24
  // scripted ones.
  EXPECT_EQ(Filled(), 24 + 4);
}

TEST_F(BlocksTutorialTest, TheEndScreenShowsTheGameLengthAndItsButtonStartsTheNormalGame) {
  // With no waves to wait before bonuses, the lack of any in slots 0 and 2 below is due to the
  // tutorial and not to the tuning.
  StartTutorial(Tuning(60, false, 0, /*wavesBeforeBonusSpawns=*/0));
  auto* screen = Game().Scene().tutorialScreenView.Get();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->timerTexts.front()->GetText(), "1:00");
  for (int wave = 0; wave < 3; ++wave) {
    Drop(1, {3, 3});
    for (int slot : {0, 2}) EXPECT_FALSE(SlotBonusView(slot).gameObject().ActiveSelf()) << "no bonus in the tutorial";
    if (wave < 2) StepSeconds(0.3);
  }
  // The two steps bracket this moment: the screen must be hidden 0.05 s before it and shown 0.05 s
  // after it.
  const double shownAfter = 1.1 + screen->showDelay;
  StepSeconds(shownAfter - 0.05);
  EXPECT_FALSE(screen->gameObject().ActiveSelf());
  // More than a second has passed since the start, so a running 60 s count-down would already be
  // below 59.
  const auto timeLeft = Vornek::Framework::TotalSeconds(*Game().Host().gameOverTimeLeft->Value());
  EXPECT_GT(timeLeft, 59) << "the count-down is held during the tutorial";
  StepSeconds(0.1);
  ASSERT_TRUE(screen->gameObject().ActiveSelf());

  ASSERT_TRUE(Click("TutorialContinueButton"));
  EXPECT_FALSE(screen->gameObject().ActiveSelf());
  EXPECT_EQ(steps.back(), TutorialLogicEntity::TIMER_STEP);
  EXPECT_FALSE(Game().Tutorial());
  EXPECT_TRUE(Game().Logic());
  const auto& scene = Game().Scene();
  EXPECT_TRUE(Shown(scene.timerPanel));
  EXPECT_TRUE(Shown(scene.pauseButton));
  EXPECT_FALSE(Shown(scene.tutorialView));
  // Bonuses are allowed from the first wave here, so a slot may hold either a figure or a bonus,
  // but not nothing.
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_TRUE(SlotView(slot).gameObject().ActiveSelf() || SlotBonusView(slot).gameObject().ActiveSelf()) << slot;
  EXPECT_EQ(M().currentWave->Value(), 3) << "the normal game goes on from the tutorial's waves";
  EXPECT_FALSE(Click("TutorialContinueButton")) << "the screen is gone";
}

TEST(TutorialScreenViewTest, TheGameLengthReadsAsMinutesOrHours) {
  // Minutes are padded to two digits only behind an hour: 95 s is 1:35, while 3725 s is 3600 + 2 *
  // 60 + 5 and reads 1:02:05.
  const std::pair<float, const char*> cases[] = {{60, "1:00"}, {95, "1:35"}, {3600, "1:00:00"}, {3725, "1:02:05"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TutorialScreenView::FormatDuration(seconds), text) << seconds;
}

}  // namespace
}  // namespace BlocksGameTests
