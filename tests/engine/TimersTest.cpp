// Game-time and real-time timers on the virtual clock: delays, periods, time scale 0,
// stopping during a pass.
#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/Timers.h"

namespace {

using Engine::TimeKind;
namespace Timers = Engine::Timers;

class TimersTest : public EngineFixture {};

TEST_F(TimersTest, OneShotAndPeriodicFireOnTime) {
  std::vector<uint64_t> oneShot, periodic;
  // A period of 0 makes a timer fire once. The callbacks record frame numbers, so the test checks
  // when they ran as well as how often.
  Timers::Start(TimeKind::Game, 1.0, 0, [&] { oneShot.push_back(Engine::Time::FrameCount()); });
  Timers::Start(TimeKind::Real, 0.5, 0.3, [&] { periodic.push_back(Engine::Time::FrameCount()); });
  Step(15, 0.1);  // ten 0.1 s frames drift below 1.0 in floating point: still frame 10
  EXPECT_EQ(oneShot, (std::vector<uint64_t>{10}));
  // First at 0.5 s, then every 0.3 s: 0.5, 0.8, 1.1 and 1.4 s are frames 5, 8, 11 and 14. The
  // next, at 1.7 s, lies beyond the 15 frames.
  EXPECT_EQ(periodic, (std::vector<uint64_t>{5, 8, 11, 14}));
}

TEST_F(TimersTest, TimeScaleZeroStopsGameTimersButNotRealOnes) {
  int game = 0, real = 0;
  Timers::Start(TimeKind::Game, 0.5, 0, [&] { ++game; });
  Timers::Start(TimeKind::Real, 0.5, 0, [&] { ++real; });
  Engine::Time::SetTimeScale(0);
  Step(10, 0.1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Engine::Time::SetTimeScale(1);
  // The second spent at scale 0 added nothing to game time, so the 0.5 s delay is still whole:
  // four frames reach 0.4 s and the fifth fires it.
  Step(4, 0.1);
  EXPECT_EQ(game, 0);
  Step(1, 0.1);
  EXPECT_EQ(game, 1);
  Engine::Time::SetTimeScale(2);  // scaled time runs twice as fast
  Timers::Start(TimeKind::Game, 1.0, 0, [&] { ++game; });
  // At scale 2 a 0.1 s frame adds 0.2 s of game time: 0.8 s after four frames, 1.0 s after five.
  Step(4, 0.1);
  EXPECT_EQ(game, 1);
  Step(1, 0.1);
  EXPECT_EQ(game, 2);
}

TEST_F(TimersTest, StopDuringAPassIsSafe) {
  std::vector<int> fired;
  // The callbacks capture these by reference because the ids are known only once Start has
  // returned.
  Engine::TimerId second = 0, self = 0;
  // The first timer stops the second (due in the same pass) and starts a third.
  Timers::Start(TimeKind::Game, 0.1, 0, [&] {
    fired.push_back(1);
    Timers::Stop(second);
    Timers::Start(TimeKind::Game, 0, 0, [&] { fired.push_back(3); });
  });
  second = Timers::Start(TimeKind::Game, 0.1, 0, [&] { fired.push_back(2); });
  // A periodic timer that stops itself from its own callback, which then keeps its state.
  int selfRuns = 0;
  // The callable owns marker, so reading it after Stop would touch freed memory if Stop destroyed
  // a callable that is still running.
  self = Timers::Start(TimeKind::Real, 0, 0.1, [&, marker = std::make_shared<int>(42)] {
    ++selfRuns;
    Timers::Stop(self);
    EXPECT_EQ(*marker, 42) << "the callable lives until the pass is over";
  });
  Step(1, 0.1);
  EXPECT_EQ(fired, (std::vector<int>{1}));
  EXPECT_FALSE(Timers::IsRunning(second));
  Step(1, 0.1);
  EXPECT_EQ(fired, (std::vector<int>{1, 3})) << "a timer started during a pass counts from next frame";
  Step(3, 0.1);
  EXPECT_EQ(selfRuns, 1);
  Timers::Stop(12345);  // unknown id: nothing
}

TEST_F(TimersTest, TimersDueInOneFrameFireEarliestFirstThenInStartOrder) {
  std::vector<int> fired;
  Timers::Start(TimeKind::Game, 0.09, 0, [&] { fired.push_back(1); });
  Timers::Start(TimeKind::Game, 0.03, 0, [&] { fired.push_back(2); });
  Timers::Start(TimeKind::Game, 0.09, 0, [&] { fired.push_back(3); });
  Timers::Start(TimeKind::Game, 0.01, 0.05, [&] { fired.push_back(4); });  // then every 0.05 s
  Step(1, 0.1);
  // The delays 0.01, 0.03 and 0.09 set the order, and the two timers at 0.09 keep their start
  // order. Timer 4 was also due at 0.06 but does not catch up.
  EXPECT_EQ(fired, (std::vector<int>{4, 2, 1, 3})) << "a periodic timer fires once per frame";
  // This reaches 0.11 s, where a timer held to its original grid of 0.01, 0.06, 0.11 would fire.
  // The next run is instead counted from the frame at 0.1 s, so it comes at 0.15 s.
  Step(1, 0.01);
  EXPECT_EQ(fired, (std::vector<int>{4, 2, 1, 3})) << "missed periods are dropped, the next is 0.05 s on";
  Step(1, 0.04);
  EXPECT_EQ(fired, (std::vector<int>{4, 2, 1, 3, 4}));
}

TEST_F(TimersTest, StoppedTimersLetGoOfTheirCallablesAndTheRestStayOnTime) {
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> weak = token;
  std::vector<Engine::TimerId> ids;
  std::vector<int> fired;
  for (int i = 0; i < 300; ++i)
    ids.push_back(Timers::Start(TimeKind::Real, 0.1 + i * 0.01, 0, [&fired, i, token] { fired.push_back(i); }));
  // From here the timers' callables are the sole owners of the token, so weak tells whether one of
  // them is still kept.
  token.reset();
  // Stops 270 of the 300 timers, leaving every tenth one, with delays of 0.1, 0.2 and so on up to
  // 3.0 s.
  for (int i = 0; i < 300; ++i)
    if (i % 10) Timers::Stop(ids[i]);
  Step(1, 0.05);
  EXPECT_FALSE(weak.expired()) << "the waiting ones still hold it";
  // Now at 0.11 s: timer 0 is due at 0.1 s, and the next one left, timer 10, at 0.2 s.
  Step(1, 0.06);
  EXPECT_EQ(fired, (std::vector<int>{0}));
  // One long frame to 3.11 s makes the other 29 due together, and they must still fire in order of
  // their due times.
  Step(1, 3);
  std::vector<int> expected;
  for (int i = 0; i < 300; i += 10) expected.push_back(i);
  EXPECT_EQ(fired, expected);
  EXPECT_TRUE(weak.expired()) << "fired and stopped timers keep nothing after the frame";
  for (auto id : ids) EXPECT_FALSE(Timers::IsRunning(id));
}

TEST_F(TimersTest, TimerStartedInUpdateCountsFromTheNextFrame) {
  int fired = 0;
  Engine::HookId hook = 0;
  hook = Engine::Frame::AddHook(Engine::FramePhase::Update, [&] {
    Timers::Start(TimeKind::Game, 0.2, 0, [&] { ++fired; });
    // Removing the hook in its first run keeps it from starting another timer in the next frame.
    Engine::Frame::RemoveHook(hook);
  });
  // The timer starts in frame 1, and frame 2 brings it to 0.1 s. Had frame 1 counted as well, it
  // would have fired here.
  Step(2, 0.1);
  EXPECT_EQ(fired, 0);
  Step(1, 0.1);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, ShutdownDropsPendingTimers) {
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> weak = token;
  Timers::Start(TimeKind::Game, 10, 0, [token] {});
  token.reset();
  ShutDown();
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(Timers::IsRunning(1));
}

TEST_F(TimersTest, EmptyCallbacksAreRefusedWithAnError) {
  LogCapture log;
  Engine::Log::SetStderrEnabled(false);
  EXPECT_EQ(Timers::Start(TimeKind::Real, 0, 0.1, nullptr), 0u);
  EXPECT_EQ(Engine::Frame::AddHook(Engine::FramePhase::Update, nullptr), 0u);
  Step(3, 0.1);
  Engine::Log::SetStderrEnabled(true);
  // One error for each refused call, and no more from the three frames that follow. An id of 0
  // means that nothing was started.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0u) << "nothing empty was called";
}

}  // namespace
