// The game in its scene: start through the LevelView, gravity and landing, hold, pause,
// the two ways a game ends, and a settings resource that cannot start a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "app/games/host/LevelView.h"
#include "app/games/tetris/game/TetrisEnterPoint.h"
#include "app/ui/tetris/TetrisScene.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace {

using namespace Vornek::Quintar;
namespace Framework = Vornek::Framework;
using Haptics::HapticTypes;
using Tetris::GameState;

// Plays the host's part: it owns the context given to the LevelView, fires the host's signals and
// records what the game sends back. Tests then compare the recorded points, sounds, haptics and
// finishes.
class TetrisGameTest : public EngineFixture {
 protected:
  template <class T>
  using Event = Framework::Rx::ReactiveEvent<T>;

  void SetUp() override {
    EngineFixture::SetUp();
    // The game reads its settings from this folder, so it has to be set before a scene starts; one
    // test replaces it to make the settings unavailable.
    Engine::Resources::SetPackagedFolder(QUINTAR_ASSETS_DIR);
    UI::TetrisScene::Register();
    subscriptions.push_back(ctx.addScoreEvent->Subscribe([this](const uint32_t& p) { points.push_back(p); }));
    subscriptions.push_back(ctx.gameFinishTrigger->Subscribe([this] { ++finishes; }));
    subscriptions.push_back(ctx.playSound->Subscribe([this](const Sounds::PlaySoundData& s) { sounds.push_back(s.sound.name); }));
    subscriptions.push_back(ctx.callHaptic->Subscribe([this](const HapticTypes& h) { haptics.push_back(h); }));
  }
  // The callbacks capture the fixture, so they are disposed before it goes away. The packaged
  // folder is static state and would otherwise carry over into the next test.
  void TearDown() override {
    for (auto& s : subscriptions) s->Dispose();
    Engine::Resources::SetPackagedFolder({});
    EngineFixture::TearDown();
  }

  // Loads the scene, connects its LevelView and starts play.
  Tetris::TetrisEnterPoint& Start() {
    // Loading is asynchronous and gets two frames before the LevelView is looked up. The context
    // then gets a frame of its own before the start signal, and the signal one more before the
    // entry point is returned. A second call loads the scene anew, so references from the first
    // shouldn't be used after it.
    Engine::SceneManager::LoadSceneAsync(UI::TetrisScene::SCENE_NAME);
    Step(2);
    auto* level = Engine::GameObject::FindObjectOfType<Games::LevelView>();
    EXPECT_NE(level, nullptr);
    level->SetCtx(ctx);
    Step();
    ctx.gameStartedTrigger->Notify();
    Step();
    return *Engine::GameObject::FindObjectOfType<Tetris::TetrisEnterPoint>();
  }
  size_t Count(const std::string& sound) const { return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), sound)); }

  // Declared before ctx because members are initialised in declaration order and ctx copies this
  // pointer and paused. Tests keep them by name to end or pause the game.
  std::shared_ptr<Event<GameOverExternalReason>> gameOver = std::make_shared<Event<GameOverExternalReason>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> paused = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  // The values are matched to the Ctx fields by position. Several share a type, such as the three
  // triggers, so swapping two of them would still compile.
  Games::LevelView::Ctx ctx{std::make_shared<Framework::Rx::ReactiveTrigger>(),
                            gameOver,
                            std::make_shared<Framework::Rx::ReactiveTrigger>(),
                            paused,
                            std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0u),
                            std::make_shared<Event<uint32_t>>(),
                            std::make_shared<Event<uint32_t>>(),
                            std::make_shared<Framework::Rx::ReactiveTrigger>(),
                            std::make_shared<Event<HapticTypes>>(),
                            std::make_shared<Event<Sounds::PlaySoundData>>(),
                            std::make_shared<Event<Sounds::StopSoundData>>()};
  std::vector<::Rx::DisposablePtr> subscriptions;
  std::vector<uint32_t> points;
  std::vector<std::string> sounds;
  std::vector<HapticTypes> haptics;
  int finishes = 0;
};

TEST_F(TetrisGameTest, StartsOnTheHostsSignalAndPiecesFallAndLand) {
  auto& entry = Start();
  ASSERT_NE(entry.Logic(), nullptr);
  EXPECT_EQ(entry.State()->Value(), GameState::Action);
  auto piece = entry.Logic()->Field()->CurrentTetrimino();
  ASSERT_NE(piece, nullptr);
  ASSERT_NE(entry.Logic()->FallingView(), nullptr);
  ASSERT_NE(entry.Logic()->GhostView(), nullptr);
  // Both impacts belong to the start, in this order; no piece has landed yet.
  EXPECT_EQ((std::vector<HapticTypes>{HapticTypes::LIGHT_IMPACT, HapticTypes::RIGID_IMPACT}), haptics);

  const int y = piece->CurrentPosition().y;
  // A second step would need 1.6 s, so the piece drops exactly one row.
  StepSeconds(1.0);  // one step of 0.8 s at the first level
  EXPECT_EQ(piece->CurrentPosition().y, y + 1);

  Engine::Input::PressKey(Engine::KeyCode::DownArrow);  // fast drop: at most 4 rows a frame, then lands
  // The loop ends on the frame that locks the piece; the limit of 10 keeps a piece that never
  // lands from hanging the test.
  int frames = 0;
  for (; frames < 10 && !piece->isLocked; ++frames) Step();
  Engine::Input::ReleaseKey(Engine::KeyCode::DownArrow);
  EXPECT_TRUE(piece->isLocked);
  // At 4 rows a frame 18 rows take 5 frames. Requiring 4 leaves room for shapes that land higher,
  // yet still fails if the drop happens in one frame.
  EXPECT_GE(frames, 4);  // 18 rows or so
  EXPECT_NE(entry.Logic()->Field()->CurrentTetrimino(), piece);
  ASSERT_EQ(points.size(), 1u);  // the landing's time bonus, no rows
  EXPECT_GT(points[0], 0u);
  EXPECT_EQ(entry.CurrentScore()->Value(), static_cast<int>(points[0]));
  // Either of the two sounds may be played, so their sum is checked: one landing, one sound.
  EXPECT_EQ(Count("tetris_swipe_1") + Count("tetris_swipe_2"), 1u);
}

TEST_F(TetrisGameTest, HoldOncePerPieceAndPauseStopsTheFall) {
  auto& entry = Start();
  auto first = entry.Logic()->Field()->CurrentTetrimino();
  auto* hold = Engine::GameObject::FindObjectOfType<Tetris::HoldPanelUIView>();
  ASSERT_NE(hold, nullptr);
  hold->_button->OnClick().Notify();
  hold->_button->OnClick().Notify();  // not again before a new piece: only the sound
  Step();
  EXPECT_EQ(Count("tetris_hold"), 2u);
  EXPECT_NE(entry.Logic()->Field()->CurrentTetrimino(), first);
  // The panel still shows the first piece, so the second click changed nothing.
  EXPECT_EQ(hold->_figureUIView->Shown(), first->name);

  auto piece = entry.Logic()->Field()->CurrentTetrimino();
  const int y = piece->CurrentPosition().y;
  paused->SetValue(true);
  // Unpaused, 5 s would be six steps at 0.8 s each.
  StepSeconds(5);
  EXPECT_EQ(piece->CurrentPosition().y, y);
  paused->SetValue(false);
  StepSeconds(1);
  // Just one row after the pause: the paused time isn't made up for on resuming.
  EXPECT_EQ(piece->CurrentPosition().y, y + 1);
}

TEST_F(TetrisGameTest, EndsByBlockOutOnceAndByTheHostAtOnce) {
  {
    auto& entry = Start();
    // No moves: every piece lands in the middle until the stack reaches the top row.
    for (int i = 0; i < 200 && entry.State()->Value() != GameState::GameOver; ++i) {
      Engine::Input::PressKey(Engine::KeyCode::DownArrow);
      Step(3);
    }
    EXPECT_EQ(entry.State()->Value(), GameState::GameOver);
    // The state changes at the landing, but the host hears of the end only once the message has
    // played.
    EXPECT_EQ(finishes, 0);  // after the death message's animation
    StepSeconds(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Count("tetris_death"), 1u);
    gameOver->Notify(GameOverExternalReason::GAME_TIME_IS_UP);  // too late: ended already
    StepSeconds(3);
    EXPECT_EQ(finishes, 1);
  }
  // The second half checks the host's exit, so the records of the first game are cleared before a
  // new one starts.
  finishes = 0;
  sounds.clear();
  Start();
  gameOver->Notify(GameOverExternalReason::EXIT);
  // No frame is stepped in between: the finish signal arrives inside the Notify call.
  EXPECT_EQ(finishes, 1);  // at once, no message
  EXPECT_EQ(Count("tetris_death"), 0u);
}

TEST_F(TetrisGameTest, AMissingSettingsResourceDoesNotStartAGame) {
  LogCapture log;
  // Replaces the folder chosen in SetUp with one that lacks the settings. The scene and its entry
  // point still come up; only the logic stays null, and the reason goes to the log.
  Engine::Resources::SetPackagedFolder(dataPath());
  auto& entry = Start();
  EXPECT_EQ(entry.Logic(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GameSettings.json could not be found inside SupportFiles/GameSettings"));
}

class TetriminoViewTest : public EngineFixture {};

TEST_F(TetriminoViewTest, ARowClearRemovesItsBlocksMovesThoseAboveAndReleasesAnEmptyView) {
  using namespace Vornek::Quintar::TetrisEngine;
  Tetris::Pooling::Pooling<Tetris::TetriminoBlockView> blocks;
  blocks.Initialize({"Block", [](Engine::GameObject& parent) {
                       auto handle = Engine::GameObject::Create("Block", &parent);
                       handle->AddComponent<Tetris::TetriminoBlockView>();
                       return handle;
                     }},
                    nullptr);
  auto& root = *Engine::GameObject::Create("Root").Get();
  auto* view = root.AddComponent<Tetris::TetriminoView>();
  // The view takes its blocks from this pool and gives them back there, which is what the counts
  // below observe.
  view->BlockPool = &blocks;
  int released = 0;
  view->OnDestroyed = [&](Tetris::TetriminoView*) { ++released; };

  TetriminosPiece::TetriminoSpecs specs;
  specs.name = "bar";
  // i % 25 is the cell within a rotation. Column 2 of the first two rows gives cells 2 and 7, the
  // same in all four rotations.
  for (int i = 0; i < 100; ++i) specs.serializedBlockPositions.push_back(i % 25 % 5 == 2 && i % 25 < 10 ? 1 : 0);
  auto piece = TetriminosPiece::Tetrimino::Build(specs);  // two blocks: column 2, rows 0 and 1
  piece->SetCurrentPosition({3, 17});
  view->InitiateTetrimino(piece);
  EXPECT_EQ(view->BlockCount(), 2u);
  EXPECT_EQ(blocks.Count(), 2u);
  // The blocks are now at (5, 18) and (5, 19). Locking has to come before the move to (0, 0),
  // which the view must ignore.
  piece->SetCurrentPosition({3, 18});  // follows its piece until it is locked
  piece->isLocked = true;
  piece->SetCurrentPosition({0, 0});
  EXPECT_EQ(view->DrawnPosition(), (Vector2Int{3, 18}));

  view->DestroyLine(19);  // the lower block goes, the upper one moves down to row 19
  // Gives the clearing animation time to end before the blocks are counted.
  StepSeconds(1);
  EXPECT_EQ(view->BlockCount(), 1u);
  EXPECT_EQ(released, 0);
  auto inUse = blocks.GetAllWithState(true);
  ASSERT_EQ(inUse.size(), 1u);
  EXPECT_EQ(inUse[0]->Position, (Vector2Int{5, 19}));
  // The last block was moved to row 19, so clearing that row again empties the view and it reports
  // itself once.
  view->DestroyLine(19);
  StepSeconds(1);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(blocks.GetAllWithState(true).empty());
  EXPECT_NE(blocks.Collect(&root), nullptr);  // a released block is handed out again
  // Still two blocks: Collect reused a free one instead of creating a third.
  EXPECT_EQ(blocks.Count(), 2u);
}

TEST(PackagedText, PathsStayInsideTheFolder) {
  Engine::Resources::SetPackagedFolder(QUINTAR_ASSETS_DIR);
  EXPECT_TRUE(Engine::Resources::LoadText("SupportFiles/GameSettings"));
  // Refused are a path that climbs out, an absolute one, an empty one and one with ".." in the
  // middle.
  for (const char* path : {"../assets/SupportFiles/GameSettings", "/etc/passwd", "", "SupportFiles/../../CMakeLists"})
    EXPECT_FALSE(Engine::Resources::LoadText(path)) << path;
  // A plain TEST has no TearDown, so the static folder is reset here.
  Engine::Resources::SetPackagedFolder({});
}

}  // namespace
