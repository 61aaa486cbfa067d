// The older level interface: harmless without a context, a plain adapter with one.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "app/games/host/LevelView.h"
#include "engine/GameObject.h"

namespace {

using namespace Vornek::Quintar::Games;
using Vornek::Quintar::GameOverExternalReason;
using Vornek::Quintar::Haptics::HapticTypes;

// Puts a level component on a new game object and watches its traffic in both directions:
// callbacks registered on the level, and events and properties handed to it in a context. One test
// makes its calls before a context exists; the other fills a context by hand and calls SetCtx when
// some callbacks are already registered. The log capture is a fixture member, so it exists before
// Make creates the component.
class LevelViewTest : public EngineFixture {
 protected:
  LevelView& Make() { return *Engine::GameObject::Create("Level").Get()->AddComponent<LevelView>(); }
  LogCapture log;
};

TEST_F(LevelViewTest, LogsThatItIsObsoleteOnceWhenItStartsAndIsHarmlessWithoutAContext) {
  auto& level = Make();
  int started = 0;
  level.OnGameStarted.Add([&] { ++started; });
  level.AddScore(10);
  level.FinishGame();
  level.CallHaptic(HapticTypes::SUCCESS);
  EXPECT_EQ(level.GameScore(), 0u);
  Step(3);
  // The exact count covers all three frames and the three calls above, so none of those may log a
  // further error.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LevelView is obsolete"));
  EXPECT_EQ(started, 0);
}

TEST_F(LevelViewTest, PassesTheGamesCallsOnAndTheHostsStateBackToEveryCallbackInOrder) {
  auto& level = Make();
  std::vector<std::string> heard;
  level.GamePaused.Add([&](bool p) { heard.push_back(std::string("first ") + (p ? "paused" : "running")); });
  level.GamePaused.Add([&](bool p) { heard.push_back(std::string("second ") + (p ? "paused" : "running")); });
  level.GamePaused.Remove(999);  // never added: nothing changes
  auto paused = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  auto overEvent = std::make_shared<LevelView::Event<GameOverExternalReason>>();
  LevelView::Ctx ctx;  // no score-multiplier events, no sounds: those calls reach nobody
  ctx.gameStartedTrigger = std::make_shared<LevelView::Trigger>();
  ctx.gameOverExternalEvent = overEvent;
  ctx.gamePaused = paused;
  // A fixed 7 separates reading from writing: AddScore(5) notifies its event, so added becomes 5,
  // while GameScore still reads 7 from this property.
  ctx.gameScore = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(7);
  ctx.addScoreEvent = std::make_shared<LevelView::Event<uint32_t>>();
  uint32_t added = 0;
  auto a = ctx.addScoreEvent->Subscribe([&](const uint32_t& n) { added += n; });
  level.SetCtx(ctx);
  // SetCtx itself delivers the current value, false, to the callbacks already registered, in the
  // order they were added.
  EXPECT_EQ(heard, (std::vector<std::string>{"first running", "second running"}));
  // Added after SetCtx, this callback is not told the current value; it first hears the change to
  // true.
  level.GamePaused.Add([&](bool p) { heard.push_back(std::string("late ") + (p ? "paused" : "running")); });
  paused->SetValue(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first running", "second running", "first paused", "second paused",
                                             "late paused"}));
  std::vector<GameOverExternalReason> reasons;
  level.GameOverExternal.Add([&](GameOverExternalReason r) { reasons.push_back(r); });
  overEvent->Notify(GameOverExternalReason::GAME_TIME_IS_UP);
  EXPECT_EQ(reasons, std::vector<GameOverExternalReason>{GameOverExternalReason::GAME_TIME_IS_UP});
  level.AddScore(5);
  level.AddScoreNoMultiplier(1);  // no event given: nothing
  EXPECT_EQ(added, 5u);
  EXPECT_EQ(level.GameScore(), 7u);
  a->Dispose();
}

}  // namespace
