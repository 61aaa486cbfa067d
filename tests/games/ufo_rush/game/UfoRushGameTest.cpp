// The side-scroller in its scene: the host's start, the jump, a crash into the floor with
// its message and the end, a coin's points, the first game's exit bonus, the score text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/games/ufo_rush/game/UfoRushGame.h"
#include "app/ui/ufo_rush/UfoRushScene.h"
#include "engine/SceneManager.h"

namespace {

using namespace Vornek::Quintar;
namespace Framework = Vornek::Framework;
using UfoRush::GameState;
using UfoRush::ObstacleType;

// Acts as the host for the side-scroller: it supplies the context, adds up the points the game
// reports and counts finishes and stopped sounds.
class UfoRushGameTest : public EngineFixture {
 protected:
  template <class T>
  using Event = Framework::Rx::ReactiveEvent<T>;

  // Called from ctx's own initialiser, so exit and tutorialStep have to be declared before ctx;
  // otherwise null pointers would be copied into it.
  Games::GameEntryPoint::Ctx MakeCtx() {
    Games::GameEntryPoint::Ctx c;
    c.gameStartedExternalTrigger = std::make_shared<Framework::Rx::ReactiveTrigger>();
    c.finishGameTrigger = std::make_shared<Framework::Rx::ReactiveTrigger>();
    c.gamePaused = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
    c.onExitGame = exit;
    c.gameScore = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0u);
    c.addScoreEvent = std::make_shared<Event<uint32_t>>();
    c.callHaptic = std::make_shared<Event<Haptics::HapticTypes>>();
    c.playSound = std::make_shared<Event<Sounds::PlaySoundData>>();
    c.stopSound = std::make_shared<Event<Sounds::StopSoundData>>();
    c.tutorialStep = tutorialStep;
    return c;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    UI::UfoRushScene::Register();
    // The game only announces points. Adding them to gameScore is the host's job, done here so
    // that the game and the tests see a running total.
    subscriptions.push_back(ctx.addScoreEvent->Subscribe([this](const uint32_t& p) {
      ctx.gameScore->SetValue(ctx.gameScore->Value() + p);
    }));
    subscriptions.push_back(ctx.finishGameTrigger->Subscribe([this] { ++finishes; }));
    subscriptions.push_back(ctx.stopSound->Subscribe([this](const Sounds::StopSoundData& s) { stopped.push_back(s.sound.name); }));
  }
  void TearDown() override {
    for (auto& s : subscriptions) s->Dispose();
    EngineFixture::TearDown();
  }

  UfoRush::EntryPoint& Load(Data::TutorialStep step = Data::TutorialStep::COMPLETED) {
    // Set before the scene loads, so the game finds the right tutorial step when it receives the
    // context. Load stops short of the start signal; tests that need play send it themselves.
    tutorialStep->SetValue(step);
    Engine::SceneManager::LoadSceneAsync(UI::UfoRushScene::SCENE_NAME);
    Step(2);
    auto* entry = Engine::GameObject::FindObjectOfType<UfoRush::EntryPoint>();
    EXPECT_NE(entry, nullptr);
    entry->SetCtx(ctx);
    Step();
    return *entry;
  }
  // Looks the UFO up through the scene context on each call, so the position read is the current
  // one.
  Engine::Transform& Ufo(UfoRush::EntryPoint& entry) {
    return Engine::Transform::Of(entry.sceneContext.ufoView->gameObject());
  }

  std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> tutorialStep =
      std::make_shared<::Rx::ReactiveProperty<Data::TutorialStep>>(Data::TutorialStep::COMPLETED);
  std::shared_ptr<Framework::Rx::ReactiveTrigger> exit = std::make_shared<Framework::Rx::ReactiveTrigger>();
  Games::GameEntryPoint::Ctx ctx = MakeCtx();
  std::vector<::Rx::DisposablePtr> subscriptions;
  std::vector<std::string> stopped;
  int finishes = 0;
};

TEST_F(UfoRushGameTest, StartsOnTheHostsSignalJumpsAndCrashesIntoTheFloorOnce) {
  auto& entry = Load();
  auto game = entry.Game();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->State()->Value(), GameState::Start);
  // A copy, so it keeps the starting position while the UFO moves on.
  const auto before = Ufo(entry).Position();
  StepSeconds(1);
  EXPECT_EQ(Ufo(entry).Position().x, before.x);  // nothing moves before the start

  ctx.gameStartedExternalTrigger->Notify();
  // The state changes inside the Notify call, before any frame is stepped.
  EXPECT_EQ(game->State()->Value(), GameState::Action);
  Step(6);
  EXPECT_GT(Ufo(entry).Position().y, before.y);  // the first jump comes by itself
  EXPECT_GT(Ufo(entry).Position().x, before.x);

  StepSeconds(3);  // no taps: it falls to the floor
  EXPECT_FALSE(game->IsAlive()->Value());
  EXPECT_EQ(game->State()->Value(), GameState::GameOver);
  // The floor counts as an obstacle type, so a fall is reported in the same way as a crash into a
  // rock.
  EXPECT_EQ(game->LastObstacleType()->Value(), ObstacleType::Floor);
  EXPECT_EQ(finishes, 0);  // after the crash message
  StepSeconds(3);
  EXPECT_EQ(finishes, 1);
  // Comparing the whole list also proves that the music was stopped only once and that no other
  // sound was.
  EXPECT_EQ(stopped, (std::vector<std::string>{"ufo_music"}));
}

TEST_F(UfoRushGameTest, ACoinAddsItsPointsOnceAndDisappears) {
  auto& entry = Load();
  ctx.gameStartedExternalTrigger->Notify();
  Step();
  auto& coinObject = *Engine::GameObject::Create("Coin").Get();
  // Placed right on the UFO, so the two overlap from the coin's first frame.
  Engine::Transform::Of(coinObject).SetPosition(Ufo(entry).Position());
  auto* coin = coinObject.AddComponent<UfoRush::CoinView>();
  coin->_points = 7;
  auto* collider = coinObject.AddComponent<Engine::BoxCollider2D>();
  collider->SetSize({40, 40});  // wherever the UFO goes meanwhile
  coin->_collider = collider;
  // The coin is destroyed during the test. The handle can still be asked whether it lives, whereas
  // the raw pointer would dangle.
  Engine::ComponentHandle<UfoRush::CoinView> handle(coin);
  // Only the difference is checked, so points scored before the coin don't matter.
  const uint32_t score = ctx.gameScore->Value();
  // Ten frames of overlap still give 7 points rather than 70, because the coin's collider is
  // switched off once it is collected.
  Step(10);
  EXPECT_EQ(ctx.gameScore->Value() - score, 7u);
  EXPECT_FALSE(collider->Enabled());
  // The object outlives its collider for a while, so its removal is checked later than its points.
  StepSeconds(2.5);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(UfoRushGameTest, TheFirstGameNeverEndsAtZero) {
  // A tutorial game left at 0 is raised to 1, a score of 3 stays as it is, and after the tutorial
  // 0 is allowed.
  struct Case {
    Data::TutorialStep step;
    uint32_t scoreBefore;
    uint32_t expected;
  } cases[] = {{Data::TutorialStep::TUTORIAL_GAME, 0, 1},
               {Data::TutorialStep::TUTORIAL_GAME, 3, 3},
               {Data::TutorialStep::COMPLETED, 0, 0}};
  for (const auto& c : cases) {
    Load(c.step);
    // Set after loading and without starting play, so the exit alone decides the result; the bonus
    // has to arrive inside the Notify call.
    ctx.gameScore->SetValue(c.scoreBefore);
    exit->Notify();
    EXPECT_EQ(ctx.gameScore->Value(), c.expected) << static_cast<int>(c.step) << " " << c.scoreBefore;
  }
}

// The three grouped results each hold three spaces: 999 has all of them in front, 1234 two in
// front and one between digits, 1234567 one in front and two between.
TEST(UfoRushScoreText, GroupsDigitsFrom999) {
  // The group pattern's literal spaces stay where no digit precedes them.
  EXPECT_EQ(UfoRush::UfoRushGamePlayScreenView::ScoreText(998), "998");
  EXPECT_EQ(UfoRush::UfoRushGamePlayScreenView::ScoreText(999), "   999");
  EXPECT_EQ(UfoRush::UfoRushGamePlayScreenView::ScoreText(1234), "  1 234");
  EXPECT_EQ(UfoRush::UfoRushGamePlayScreenView::ScoreText(1234567), " 1 234 567");
}

}  // namespace
