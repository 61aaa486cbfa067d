// The 2048 game hosted as the session hosts it (the host's fixture, the real "Game2048"
// scene, the stand-in's tuning) and played by swiping the board: the start through its
// tap-to-start countdown (which starts the host's clock), merges scoring into the host's score, the end by time or by a
// blocked board with its pop-up and result, a tuning that cannot give a game, the boost panel and the swipe.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "LogCapture.h"
#include "app/games/game2048/game/Game2048AutoPlayer.h"
#include "app/games/game2048/game/PrepareScreenView.h"
#include "app/games/game2048/game/TouchInputManager.h"
#include "app/ui/game2048/Game2048Scene.h"
#include "backend/Fixtures.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "nlohmann/json.hpp"

namespace {

using namespace HostTests;
using namespace Vornek::Quintar::Game2048;
namespace Game2048Scene = Vornek::Quintar::UI::Game2048Scene;
using Rows = std::vector<std::vector<int32_t>>;

// Takes each game entry by value, so setting the duration changes a copy and not the loaded
// fixtures. When no entry matches, ADD_FAILURE marks the test failed without stopping it, and the
// empty object keeps the caller running.
std::string StandInTuning(float seconds) {
  for (auto game : Backend::Fixtures::Load(Backend::Fixtures::DefaultDir()).games)
    if (game.value("game_type", "") == "Game2048") {
      game["gameplay"]["gameDurationSeconds"] = seconds;
      return game["gameplay"].dump();
    }
  ADD_FAILURE() << "the stand-in has no 2048 game";
  return "{}";
}

class Game2048GameTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Game2048Scene::Register();
  }
  // Leaves the game hosted, wired and still in PREPARE; play needs TapToStart or the level's own
  // start trigger.
  void StartGame(const std::string& tuning) {
    Host(Game2048Scene::SCENE_NAME, tuning);
    Load();
  }
  // Dereferences the lookup without a check, so it may be called only while the game scene is
  // loaded.
  GameManager& Manager() const { return *Engine::GameObject::FindObjectOfType<GameManager>(); }
  uint32_t Score() const { return Manager().levelView->GameScore(); }
  // Writes the numbers straight into the logic's cells, so no move is played and no points are
  // given. The rows must be a full 4 by 4, because the indexing is unchecked.
  void SetBoard(const Rows& rows) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) Manager().MutableLogic()->MutableBoard().At(r, c).number = rows[size_t(r)][size_t(c)];
  }
  int32_t At(int r, int c) { return Manager().Logic()->GetBoard().At(r, c).number; }
  // Taps the prepare screen and waits out its countdown.
  void TapToStart() {
    // A failed ASSERT here returns from this helper only; the calling test goes on and fails at
    // its next expectation. The 3.05 s cover the three-second count with a small margin.
    ASSERT_TRUE(Click("PrepareScreen"));
    StepSeconds(3.05);
    Step(2);
  }
  PrepareScreenView& Prepare() const {
    return *Engine::GameObject::FindObjectOfType<PrepareScreenView>(/*includeInactive=*/true);
  }
  // Swipes and waits for the move to end.
  void Swipe(MoveDirection d) {
    // Half a second is enough for the slide to finish, so the board and the score can be read as
    // soon as this returns.
    Game2048AutoPlayer::Play(Manager(), d);
    StepSeconds(0.5);
  }
};

TEST_F(Game2048GameTest, AGameWithTheStandInsTuningStartsAfterItsCountdownScoresMergesAndEndsWithItsResult) {
  StartGame(StandInTuning(20));
  ASSERT_NE(Manager().Logic(), nullptr) << "the game did not build";
  EXPECT_EQ(Manager().Logic()->State(), GameState::PREPARE);
  // Goes to the manager directly, past any screen that would catch the touch, so the refusal has
  // to come from the game's own state.
  Manager().Move(MoveDirection::LEFT);  // the start screen covers the board
  EXPECT_FALSE(Manager().Logic()->IsMoving()) << "no move before the start";

  TapToStart();
  EXPECT_EQ(Manager().Logic()->State(), GameState::PLAYING);
  // Swiped left, the first row joins 2+2 into 4 and 4+4 into 8, which land in columns 0 and 1.
  // Each merge scores the number it makes: 4 + 8 = 12.
  SetBoard({{2, 2, 4, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  Swipe(MoveDirection::LEFT);
  EXPECT_EQ(At(0, 0), 4);
  EXPECT_EQ(At(0, 1), 8);
  EXPECT_EQ(Score(), 4u + 8u) << "the stand-in's points for a 4 and an 8 at an empty bar";
  EXPECT_EQ(Manager().TileAt(1)->TileText->GetText(), "8");

  // The swipe has used about 0.5 s of the 20, so 25 s more cover the rest of the clock and the
  // pop-up after it.
  StepSeconds(25);  // past the end: the time-up pop-up, then the host's game-over screen
  EXPECT_EQ(Manager().Logic()->State(), GameState::GAME_OVER);
  ASSERT_NE(GameOverScreen(), nullptr);
  EXPECT_TRUE(GameOverScreen()->gameObject().ActiveSelf());
  ASSERT_TRUE(Click("Submit"));
  Step(3);
  ASSERT_TRUE(Result());
  // The result carries the 12 points of the single swipe, unchanged by the end of the game.
  EXPECT_EQ(Result()->score, 12u);
}

TEST_F(Game2048GameTest, ATapCountsDownInGameSecondsThenPlayAndTheHostsClockStartTogether) {
  StartGame(StandInTuning(10));
  auto& prepare = Prepare();
  auto* tap = prepare.tapToStartScreen.Get();
  auto* countdown = prepare.countdownScreen.Get();
  EXPECT_TRUE(tap->ActiveInHierarchy());
  EXPECT_FALSE(countdown->ActiveInHierarchy());
  StepSeconds(5);
  EXPECT_EQ(Manager().Logic()->State(), GameState::PREPARE) << "nothing starts without a tap";

  ASSERT_TRUE(Click("PrepareScreen"));
  EXPECT_FALSE(tap->ActiveInHierarchy());
  EXPECT_TRUE(countdown->ActiveInHierarchy());
  EXPECT_EQ(prepare.countdownText->GetText(), "3s");
  EXPECT_TRUE(Click("PrepareScreen"));
  // The extra 0.02 s puts the count just past each whole second, so every later check falls clear
  // of a boundary.
  StepSeconds(1.02);
  EXPECT_EQ(prepare.countdownText->GetText(), "2s") << "a second tap does not restart the count";
  // With the scale at 0, three seconds of frames pass without moving the count; a count on real
  // time would have reached 0 by now.
  Engine::Time::SetTimeScale(0);
  StepSeconds(3);
  EXPECT_EQ(prepare.countdownText->GetText(), "2s") << "game seconds";
  Engine::Time::SetTimeScale(1);
  // Game time since the tap is now 2.02 s, hence "1s"; the next second takes it to 3.02 s and play
  // starts.
  StepSeconds(1);
  EXPECT_EQ(prepare.countdownText->GetText(), "1s");
  EXPECT_EQ(Manager().Logic()->State(), GameState::PREPARE);
  StepSeconds(1);
  EXPECT_EQ(Manager().Logic()->State(), GameState::PLAYING) << "at 0";
  EXPECT_FALSE(prepare.gameObject().ActiveSelf());

  // The host's 10 s run from here, not from the tap.
  StepSeconds(9.5);
  // 9.5 s into play the 10 s clock has not run out. Counted from the tap, 3.02 + 9.5 s would
  // already be past the end, so this expectation tells the two starting points apart.
  EXPECT_EQ(Manager().Logic()->State(), GameState::PLAYING);
  StepSeconds(1);
  EXPECT_EQ(Manager().Logic()->State(), GameState::GAME_OVER);
}

TEST_F(Game2048GameTest, TheLevelsOwnStartAlsoStartsPlayAndHidesThePrepareScreen) {
  StartGame(StandInTuning(60));
  // Uses the level's trigger in place of a tap, so no countdown runs and two frames are enough to
  // reach PLAYING.
  Manager().levelView->OnGameStarted.Notify();
  Step(2);
  EXPECT_EQ(Manager().Logic()->State(), GameState::PLAYING);
  EXPECT_FALSE(Prepare().gameObject().ActiveSelf());
  // Click reports false because the hidden screen can no longer be pressed.
  EXPECT_FALSE(Click("PrepareScreen"));
}

TEST_F(Game2048GameTest, ABoardLeftWithoutMovesEndsTheGameAfterItsPopUp) {
  StartGame(StandInTuning(120));
  TapToStart();
  // Swiping right can only slide the last row, to {0, 16, 4, 2}. Once the freed corner takes a 2,
  // no two neighbours are equal in any row or column and no cell is empty.
  SetBoard({{4, 8, 16, 32}, {8, 16, 32, 64}, {4, 8, 16, 32}, {16, 4, 2, 0}});
  Swipe(MoveDirection::RIGHT);
  EXPECT_EQ(Manager().Logic()->State(), GameState::GAME_OVER);
  auto* death = Manager().deathPopups.Get();
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->ActiveCount(), 1u) << GameManager::MOVES_BLOCKED_MESSAGE;
  // The screen may be missing or present but inactive at this point; both count as not shown, so
  // the pointer is tested first.
  EXPECT_FALSE(GameOverScreen() && GameOverScreen()->gameObject().ActiveSelf());
  StepSeconds(3.5);
  ASSERT_NE(GameOverScreen(), nullptr);
  EXPECT_TRUE(GameOverScreen()->gameObject().ActiveSelf()) << "finished once the pop-up is done";
}

TEST_F(Game2048GameTest, AHeldArrowKeyRepeatsMovesAsEachEnds) {
  StartGame(StandInTuning(120));
  TapToStart();
  // The key stays down until ReleaseKey, and the frames in between see it as held.
  Engine::Input::PressKey(Engine::KeyCode::RightArrow);
  StepSeconds(1);
  const int32_t moves = Manager().Logic()->MovesCount();
  EXPECT_GE(moves, 2) << "held: one move after another";
  Engine::Input::ReleaseKey(Engine::KeyCode::RightArrow);
  // A move that was under way at the release may still end in this second. The count is taken
  // after it, so the next second has to add nothing.
  StepSeconds(1);
  const int32_t after = Manager().Logic()->MovesCount();
  StepSeconds(1);
  EXPECT_EQ(Manager().Logic()->MovesCount(), after) << "released: no more";
}

TEST_F(Game2048GameTest, ATuningThatCannotGiveAGameEndsTheRequestWithTheHostsZeroResult) {
  // Must exist before the game is started, since the error is logged while the game is being set
  // up.
  LogCapture log;
  // Zero boost levels make the score settings unusable, though the duration is valid; the host
  // then completes the request itself with score 0.
  StartGame(R"({"gameDurationSeconds": 30, "scoreSettings": {"levelsOfBoost": 0}})");
  Step(3);
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->score, 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "2048 score settings"));
}

TEST_F(Game2048GameTest, TheBoostPanelShowsTheReachedLevelAndPlaysOnlyOnARise) {
  StartGame(StandInTuning(60));
  auto& panel = *Manager()._boosterPanel.Get();  // five levels in the stand-in's tuning
  // The fixture adds each played sound to this list, so only the difference from here on belongs
  // to the panel.
  const size_t soundsBefore = sounds.size();
  panel.SetBoosterProgress(0.5f);
  EXPECT_EQ(panel._boosterText->GetText(), "x3");
  // Half of five levels falls in the third, so the text is x3 and only the state at index 2 is
  // lit.
  for (size_t i = 0; i < panel._fireStates.size(); ++i) EXPECT_EQ(panel._fireStates[i]->ActiveSelf(), i == 2) << i;
  panel.SetBoosterProgress(1.0f);
  EXPECT_EQ(panel._boosterText->GetText(), "x5") << "a full bar shows the last level";
  panel.SetBoosterProgress(0.1f);
  EXPECT_EQ(panel._boosterText->GetText(), "x1");
  Step();
  // The start to x3 and x3 to x5 are the two rises; dropping from x5 to x1 adds no sound.
  EXPECT_EQ(sounds.size(), soundsBefore + 2) << "two rises, no fall";
}

TEST(Game2048Swipe, TheLargerAxisOfASwipeBeyondTheDragDistanceGivesTheDirection) {
  struct Case {
    Engine::Vector2 last;
    std::optional<MoveDirection> direction;
  } cases[] = {
      {{100, 20}, MoveDirection::RIGHT}, {{-100, 20}, MoveDirection::LEFT}, {{20, 100}, MoveDirection::UP},
      {{20, -100}, MoveDirection::DOWN}, {{30, 30}, std::nullopt},
  };
  // With a distance of 60, {100, 20} goes right because x is both larger and beyond 60. {30, 30}
  // stays short on both axes, and its whole length, about 42, is short too, so it gives no
  // direction. Positive y means up.
  for (const auto& c : cases)
    EXPECT_EQ(TouchInputManager::SwipeDirection({0, 0}, c.last, 60), c.direction) << c.last.x << "," << c.last.y;
}

}  // namespace
