// The tank game in its scene: the start screen and its one-time tutorial, the host's start,
// pause and end through the LevelView, driving with the touch pad, the player asset put
// back when the scene goes, and a whole game played through the pointer to its finish.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "LevelViewProbe.h"
#include "app/games/battle_city/game/BattleCityAutoPlayer.h"
#include "app/games/battle_city/game/BattleCityGame.h"
#include "app/games/battle_city/game/Drive.h"
#include "app/ui/battle_city/BattleCityScene.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/transform/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Vornek::Quintar;
using BattleCity::BattleCityGame;
using BattleCity::GameState;
using Haptics::HapticTypes;

// Each test gets a fresh engine and its own LevelViewProbe, which plays the host: it holds the
// context the scene is given and records finishes, points and haptics. A reference returned by
// Load belongs to the scene loaded by that call, so a test that loads again goes on with the new
// reference.
class BattleCityGameTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Load asks for the scene by SCENE_NAME, so the scene is registered before any test body runs.
    UI::BattleCityScene::Register();
  }

  // Loads the scene and connects its LevelView.
  BattleCityGame& Load() {
    Engine::SceneManager::LoadSceneAsync(UI::BattleCityScene::SCENE_NAME);
    // The load is asynchronous; these frames let it complete before the LevelView is looked up.
    Step(2);
    auto* level = Engine::GameObject::FindObjectOfType<Games::LevelView>();
    // The fatal ASSERT_ macros only work in functions returning void, so this helper, which
    // returns a reference, checks with EXPECT_.
    EXPECT_NE(level, nullptr);
    // The context goes in after the scene is up, and one more frame passes before the game's World
    // is expected to exist.
    level->SetCtx(probe.ctx);
    Step();
    auto* game = Engine::GameObject::FindObjectOfType<BattleCityGame>();
    EXPECT_NE(game, nullptr);
    EXPECT_NE(game->World(), nullptr);
    return *game;
  }
  // A player who has seen the tutorial presses Start.
  BattleCityGame& Started() {
    // Set before Load, so that the start screen comes up in place of the tutorial and its button
    // can be clicked at once.
    Engine::Preferences::SetInt("BattleCityIstutorCompleted", 1);
    auto& game = Load();
    EXPECT_TRUE(game.startScreen->startGameButton->Click());
    EXPECT_EQ(State(game), GameState::PLAYING);
    return game;
  }
  static GameState State(const BattleCityGame& game) { return game.World()->Manager().CurrentGameState(); }
  // An empty handle counts as not shown, and so does an object whose own flag is on but whose
  // parent is inactive.
  static bool Shown(const Engine::GameObjectHandle& object) {
    return object.Get() && object.Get()->ActiveInHierarchy();
  }

  LevelViewProbe probe;
};

// A plain TEST without the fixture, because it reads only the asset data and loads no scene.
TEST(BattleCitySceneAssetsTest, EveryMapLeavesTheSpawnsOpenAndHasSpotsEnough) {
  const auto assets = UI::BattleCityScene::Assets();
  ASSERT_EQ(assets.maps.maps.size(), 3u);
  for (size_t m = 0; m < assets.maps.maps.size(); ++m) {
    const auto& codes = assets.maps.maps[m].blocksData;
    // 13 columns of 13 cells.
    ASSERT_EQ(codes.size(), 169u);
    // Codes run column by column, each from the top down, with x and y from -6 to 6. So (-6, 6) is
    // index 0, (0, 0) is 6 * 13 + 6 = 84 and (6, -6) is 168.
    auto at = [&codes](int x, int y) { return codes[static_cast<size_t>((x + 6) * 13 + (6 - y))]; };
    // For each enemy spawn column the two top rows are checked, and only codes 0, 1 and 4 pass
    // there.
    for (int x : assets.map._enemySpawnArea)
      for (int y : {6, 5}) EXPECT_TRUE(at(x, y) == 0 || at(x, y) == 1 || at(x, y) == 4) << m << ": " << x << "," << y;
    const auto boosts = std::count(codes.begin(), codes.end(), 5), fuels = std::count(codes.begin(), codes.end(), 6);
    EXPECT_GE(static_cast<float>(boosts), assets.boosts.MaxSpawnedBoosters) << m;
    // The need is a product: a limit of 2 with 3 per creation would take 6 cells of code 6.
    EXPECT_GE(static_cast<float>(fuels), assets.fuel.CreateLimit * assets.fuel.CreationCount) << m;
  }
}

TEST_F(BattleCityGameTest, TheTutorialComesFirstOnceThenTheStartScreenStartsPlay) {
  // Unlike Started, Load leaves the tutorial preference alone, so this first load still shows the
  // tutorial.
  auto& game = Load();
  auto* start = game.startScreen.Get();
  EXPECT_TRUE(Shown(start->tutorialScreen));
  EXPECT_FALSE(start->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(Shown(start->gamePlayScreen));
  auto* tutorial = start->tutorial.Get();
  tutorial->_nextPageButton->Click();  // locked for a second
  EXPECT_TRUE(Shown(tutorial->_page1));
  // Just over the one-second lock, so the same click now turns the page.
  StepSeconds(1.1);
  tutorial->_nextPageButton->Click();
  EXPECT_TRUE(Shown(tutorial->_page2));
  EXPECT_FALSE(Shown(tutorial->_page1));
  start->closeTutorialButton->Click();
  EXPECT_TRUE(start->gameObject().ActiveInHierarchy());
  // Closing the tutorial only brings back the start screen; play waits for the Start button.
  EXPECT_EQ(State(game), GameState::PREPARE);
  start->startGameButton->Click();
  EXPECT_EQ(State(game), GameState::PLAYING);
  EXPECT_TRUE(Shown(start->gamePlayScreen));
  EXPECT_EQ(Engine::Preferences::GetInt("BattleCityIstutorCompleted"), 1);

  auto& again = Load();  // seen once: the start screen, no tutorial
  EXPECT_FALSE(Shown(again.startScreen->tutorialScreen));
  EXPECT_TRUE(again.startScreen->gameObject().ActiveInHierarchy());
}

TEST_F(BattleCityGameTest, TheHostStartsPausesAndEndsTheGameThroughTheLevelView) {
  auto& game = Load();
  // No Start click here and no tutorial preference either: the host's trigger alone has to bring
  // the game into play.
  probe.ctx.gameStartedTrigger->Notify();
  Step();
  EXPECT_EQ(State(game), GameState::PLAYING);
  probe.paused->SetValue(true);
  Step();
  EXPECT_EQ(State(game), GameState::PAUSE);
  probe.paused->SetValue(false);
  // Time has to run again after the pause for the player to be on the field, which the bonus for
  // lives and heart below depends on.
  StepSeconds(1);
  ASSERT_NE(game.World()->Field().Player(), nullptr);
  // No frame is stepped before the checks, so the finish, the points and the score must all be
  // reported within Notify itself.
  probe.gameOver->Notify(GameOverExternalReason::EXIT);
  EXPECT_EQ(probe.finishes, 1);
  // Stage 1's bonus (0), two lives and the heart, each sent on its own.
  EXPECT_EQ(probe.points, (std::vector<uint32_t>{0, 200, 200}));
  EXPECT_EQ(probe.ctx.gameScore->Value(), 400u);
  EXPECT_EQ(probe.haptics.back(), HapticTypes::SUCCESS);
  // A second end with another reason must not report another finish.
  probe.gameOver->Notify(GameOverExternalReason::GAME_TIME_IS_UP);
  EXPECT_EQ(probe.finishes, 1);
}

TEST_F(BattleCityGameTest, ThePadDrivesTheTankAndItsSpriteFollows) {
  auto& game = Started();
  StepSeconds(1);
  const auto* player = game.World()->Field().Player();
  ASSERT_NE(player, nullptr);
  // Copied by value, since the player's position changes while the test drives.
  const BattleCity::Vec2 from = player->position;
  auto* pad = game.pad.Get();
  const auto corners = Engine::UI::RectTransform::Of(pad->gameObject()).GetWorldCorners();
  const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  Engine::UI::EventSystem::PointerPressed(centre);
  // x stays at the centre throughout the drag, so the direction comes out as exactly (0, 1).
  Engine::UI::EventSystem::PointerMoved({centre.x, centre.y + 25});
  Engine::UI::EventSystem::PointerMoved({centre.x, centre.y + 50});
  StepSeconds(0.5);
  EXPECT_EQ(pad->Direction(), (BattleCity::Vec2{0, 1}));
  // Fetched again instead of keeping a pointer across half a second of play.
  player = game.World()->Field().Player();
  EXPECT_GT(player->position.y, from.y + 1);
  EXPECT_EQ(player->facing, BattleCity::Facing::Up);
  auto* sprite = game.battlefield->ObjectOf(player->id);
  ASSERT_NE(sprite, nullptr);
  // The sprite must sit where the model says the tank is, not merely have moved upwards.
  EXPECT_NEAR(Engine::Transform::Of(*sprite).LocalPosition().y, player->position.y, 1e-4);
  EXPECT_EQ(sprite->GetComponent<Engine::SpriteRenderer>()->Sprite(), game.battlefield->tankSprite[0]);
  auto* knob = pad->_currentPositionImage.Get();
  EXPECT_NEAR(Engine::Transform::Of(*knob).Position().y, centre.y + 50, 1);  // under the finger
  Engine::UI::EventSystem::PointerReleased({centre.x, centre.y + 50});
  Step();
  EXPECT_EQ(pad->Direction(), (BattleCity::Vec2{0, 0}));
  EXPECT_NEAR(Engine::Transform::Of(*knob).Position().y, centre.y, 1);  // back in the middle
}

TEST_F(BattleCityGameTest, TheOlderArrowsAndFireButtonShowOnMobileOnly) {
  // Presses the middle of the object, halfway between two opposite corners, and returns that point
  // so the caller can release at the same place.
  auto press = [](Engine::GameObject& object) {
    const auto corners = Engine::UI::RectTransform::Of(object).GetWorldCorners();
    const Engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Engine::UI::EventSystem::PointerPressed(at);
    return at;
  };
  // The platform is set before the scene loads, so the controls come up under it.
  Engine::Application::SetPlatform("android");
  Started();
  Step();
  auto* drive = Engine::GameObject::FindObjectOfType<BattleCity::Drive>();
  auto* fire = Engine::GameObject::FindObjectOfType<BattleCity::Fire>();
  ASSERT_TRUE(drive && fire);
  Engine::UI::EventSystem::PointerReleased(press(*drive->left.Get()));
  EXPECT_EQ(drive->Direction(), (std::pair{0, 0}));
  press(*drive->up.Get());
  EXPECT_EQ(drive->Direction(), (std::pair{0, 1}));
  // Released far from the arrow, yet the direction must still clear.
  Engine::UI::EventSystem::PointerReleased({0, 0});
  EXPECT_EQ(drive->Direction(), (std::pair{0, 0}));
  Engine::UI::EventSystem::PointerReleased(press(fire->gameObject()));
  // A tap is kept until it is read, even though the pointer is already up; the first read uses it
  // up, so the second gives false.
  EXPECT_TRUE(fire->On());
  EXPECT_FALSE(fire->On());

  Engine::Application::SetPlatform("linux");
  Load();
  Step();
  EXPECT_EQ(Engine::GameObject::FindObjectOfType<BattleCity::Drive>(), nullptr);  // hidden
  EXPECT_EQ(Engine::GameObject::FindObjectOfType<BattleCity::Fire>(), nullptr);
}

TEST_F(BattleCityGameTest, LeavingTheSceneDuringASpeedShotPutsThePlayerAssetBack) {
  auto& game = Started();
  StepSeconds(1);
  const float saved = game.World()->Manager().GetPlayerConfig().ShootInterval;
  // The boost is given directly to the manager, so the test needs no pickup on the field.
  game.World()->MutableManager().CollectBoost(BattleCity::Boosts::BoostType::SPEED_SHOOT);
  EXPECT_LT(game.World()->Manager().GetPlayerConfig().ShootInterval, saved);
  // Only a few frames pass during the load, so the old interval has to come back through the
  // scene's end and not through the boost running out.
  auto& next = Load();
  EXPECT_FLOAT_EQ(next.World()->Manager().GetPlayerConfig().ShootInterval, saved);
}

TEST_F(BattleCityGameTest, AWholeGamePlayedThroughThePointerEndsWithItsFinish) {
  auto& game = Load();
  for (int i = 0; i < 3000 && probe.finishes == 0; ++i) {  // at most 300 s
    // Each turn is 3 frames of 1/30 s, or 0.1 s, so the auto player acts every 0.3 s. It starts
    // from Load, not Started, and so has to get through the tutorial and the start screen as well.
    if (i % 3 == 0) BattleCity::BattleCityAutoPlayer::Move(game);
    Step(3, 1.0 / 30);
  }
  EXPECT_EQ(probe.finishes, 1);
  EXPECT_EQ(State(game), GameState::GAME_OVER);
  EXPECT_GT(probe.Count("battle_city_shot"), 0u);
  EXPECT_EQ(probe.Count("battle_city_death_text"), 1u);
  // The points depend on how the game went, so only their presence is checked.
  EXPECT_FALSE(probe.points.empty());
}

}  // namespace
