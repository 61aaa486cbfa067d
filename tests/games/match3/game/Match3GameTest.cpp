// The Match3 game hosted as the session hosts it (the host's fixture, the real "Match3"
// scene, the stand-in's tuning) and played through the pointer: the start through the host,
// swaps scoring into the host's score, the time-up pop-up finishing the game with its
// result, a tuning that cannot give a game, and the hand hint's daily limit.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "LogCapture.h"
#include "app/games/match3/game/Match3AutoPlayer.h"
#include "app/games/match3/game/Match3EntryPoint.h"
#include "app/ui/match3/Match3Scene.h"
#include "backend/Fixtures.h"
#include "engine/Preferences.h"
#include "engine/transform/Transform.h"
#include "engine/ui/EventSystem.h"
#include "nlohmann/json.hpp"

namespace {

using namespace HostTests;
using namespace Vornek::Quintar::Match3;
namespace Match3Scene = Vornek::Quintar::UI::Match3Scene;

// The stand-in's Match3 tuning, its length replaced.
std::string StandInTuning(float seconds) {
  for (auto game : Backend::Fixtures::Load(Backend::Fixtures::DefaultDir()).games)
    if (game.value("game_type", "") == "Match3") {
      game["gameplay"]["gameDurationSeconds"] = seconds;
      return game["gameplay"].dump();
    }
  ADD_FAILURE() << "the stand-in has no Match3 game";
  return "{}";
}

class Match3GameTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Match3Scene::Register();
  }
  void StartGame(const std::string& tuning) {
    Host(Match3Scene::SCENE_NAME, tuning);
    Load();
  }
  Match3GameEntity* Game() const {
    auto* entry = Engine::GameObject::FindObjectOfType<Match3EntryPoint>();
    return entry ? entry->Game().get() : nullptr;
  }
  const Match3Logic& Rules() const { return Game()->Rules().Logic(); }
  uint32_t Score() const { return Game()->Level()->GameScore(); }
  // Plays matching swaps through the pointer until `points` are reached (or `seconds` pass).
  void PlayUntil(uint32_t points, double seconds) {
    for (double t = 0; t < seconds && Score() < points; t += 0.25) {
      if (auto swap = Match3AutoPlayer::ChooseMove(*Game())) Match3AutoPlayer::Play(*Game(), *swap);
      StepSeconds(0.25);
    }
  }
};

TEST_F(Match3GameTest, AGameWithTheStandInsTuningStartsAtTheHostsStartScoresSwapsAndEndsWithItsResult) {
  StartGame(StandInTuning(20));
  ASSERT_NE(Game(), nullptr) << "the game did not build";
  EXPECT_EQ(Rules().State(), GameState::Start);
  for (int32_t x = 0; x < 8; ++x)
    for (int32_t y = 0; y < 8; ++y) EXPECT_FALSE(Rules().Field().IsEmpty({x, y})) << x << "," << y;
  EXPECT_FALSE(Match3AutoPlayer::ChooseMove(*Game())) << "no swap before the start";

  ASSERT_TRUE(Click("StartButton"));
  Step(2);
  EXPECT_EQ(Rules().State(), GameState::Action);
  StepSeconds(3);  // ready matches of the new board go first
  PlayUntil(200, 12);
  EXPECT_GE(Score(), 200u) << "the rules' points reach the host";

  StepSeconds(20);  // past the end: the time-up pop-up, then the host's game-over screen
  EXPECT_EQ(Rules().State(), GameState::GameOver);
  ASSERT_NE(GameOverScreen(), nullptr);
  EXPECT_TRUE(GameOverScreen()->gameObject().ActiveSelf());
  const uint32_t final = Score();
  ASSERT_TRUE(Click("Submit"));
  Step(3);
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->score, final);
}

TEST_F(Match3GameTest, ADragSwapsOnceAndItsPointsGoToTheHost) {
  StartGame(StandInTuning(60));
  ASSERT_TRUE(Click("StartButton"));
  StepSeconds(4);
  auto& rules = Game()->MutableRules().MutableLogic();
  ASSERT_FALSE(rules.IsInputLocked());
  // A board of stripes with one move: (2, 0) up makes 1 1 1 on the bottom row.
  for (int32_t x = 0; x < 8; ++x)
    for (int32_t y = 0; y < 8; ++y)
      if (!rules.Field().IsLocked({x, y})) rules.MutableField().SetValue({x, y}, 2 + (x / 2 + y) % 4);
  for (int32_t x : {0, 1, 3}) rules.MutableField().SetValue({x, 0}, 1);
  rules.MutableField().SetValue({2, 1}, 1);
  if (rules.Field().IsLocked({0, 0})) GTEST_SKIP() << "the map with locked corners came up";
  const uint32_t before = Score();
  auto* camera = Game()->Camera();
  auto point = [&](Position p) {
    const auto s = camera->WorldToScreenPoint(Game()->FieldView()->TilePositionToGlobal(p));
    return Engine::Vector2{s.x, s.y};
  };
  Engine::UI::EventSystem::PointerPressed(point({2, 0}));
  Engine::UI::EventSystem::PointerMoved(point({2, 1}));
  Engine::UI::EventSystem::PointerMoved(point({2, 2}));  // a longer drag is still one swap
  Engine::UI::EventSystem::PointerReleased(point({2, 2}));
  EXPECT_TRUE(rules.IsInputLocked()) << "the swap runs; the click of the release was ignored";
  EXPECT_EQ(rules.Field().GetValue({2, 0}), 1);
  StepSeconds(0.2);
  EXPECT_GE(Score(), before + 30) << "a run of three at x1";
}

TEST_F(Match3GameTest, ASwappedBombPlaysTheEffectsOfTheCellsItClears) {
  StartGame(StandInTuning(60));
  ASSERT_TRUE(Click("StartButton"));
  StepSeconds(4);
  auto& rules = Game()->MutableRules().MutableLogic();
  ASSERT_FALSE(rules.IsInputLocked());
  const int32_t bomb = rules.GetConfigs().tilesConfig.bombData.value;
  // Clear of the cells any map locks (the corners, the middle four).
  rules.MutableField().SetValue({1, 2}, bomb);
  rules.OnDragTile({1, 2}, RIGHT);
  StepSeconds(0.3);
  auto* field = Game()->FieldView();
  EXPECT_GE(field->TileViewAt({2, 2})->destroyFx->PlayCount(), 1) << "the bomb's own cell";
  for (Position p : {Position{0, 2}, Position{4, 0}, Position{2, 4}})
    EXPECT_GE(field->TileViewAt(p)->explosionFx->PlayCount(), 1) << p.x << "," << p.y;
  EXPECT_EQ(field->TileViewAt({6, 6})->explosionFx->PlayCount(), 0) << "outside the square";
}

TEST_F(Match3GameTest, ATuningThatCannotGiveAGameEndsTheRequestWithTheHostsZeroResult) {
  LogCapture log;
  StartGame(R"({"gameDurationSeconds": 30, "mapsConfig": {"fieldSize": {"x": 8, "y": 8}}})");
  Step(3);
  EXPECT_EQ(Game(), nullptr);
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->score, 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Match3 config"));
}

TEST_F(Match3GameTest, TheHandShowsAtMostTwiceADayAndAnUnreadableSaveStartsTheCountAgain) {
  auto& object = *Engine::GameObject::Create("Tutorial").Get();
  auto* screen = object.AddComponent<Match3TutorialScreen>();
  screen->SetCtx({});
  int shown = 0;
  for (int i = 0; i < 3; ++i) {
    object.SetActive(false);
    screen->OnShowTutorial({10, 10, 0}, {20, 10, 0});
    shown += object.ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, Match3TutorialScreen::MaxShowsCount);
  EXPECT_EQ(Engine::Preferences::GetInt(Match3TutorialScreen::ShowsSaveName), 2);

  LogCapture log;
  Engine::Preferences::SetString(Match3TutorialScreen::SaveName, "yesterday");
  object.SetActive(false);
  screen->OnShowTutorial({10, 10, 0}, {20, 10, 0});
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Match3SpecialTutorialSave"));
}

}  // namespace
