/*
 * Checks timers, intervals and per-frame streams by stepping the engine and counting what arrives.
 * The cases cover game time against real time, disposal from inside a tick, the frame in which a
 * new subscription first fires, and subscriptions that outlive the engine that served them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "rx/Subject.h"
#include "rx/Timers.h"
#include "support/EngineFixture.h"

namespace {

using Engine::TimeKind;
using RxTest::Log;
using RxTest::Record;

class RxTimersTest : public EngineFixture {};

TEST_F(RxTimersTest, TimerFiresOnceThenCompletes) {
  Log log;
  auto s = Rx::Observable::Timer(TimeKind::Game, 0.5)->Subscribe(Record<Rx::Unit>(log));
  StepSeconds(0.4);
  EXPECT_TRUE(log.empty());
  // 0.4 and 0.2 add up to 0.6, past the due time of 0.5. The log then holds the value and the end.
  StepSeconds(0.2);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "done");
  StepSeconds(1.0);
  EXPECT_EQ(log.size(), 2u);
  s->Dispose();  // after it ended: harmless
}

TEST_F(RxTimersTest, TimeScaleZeroStopsGameTimeOnly) {
  struct Case {
    TimeKind kind;
    bool firesWhilePaused;
  };
  for (const auto& tc : {Case{TimeKind::Game, false}, Case{TimeKind::Real, true}}) {
    SCOPED_TRACE(tc.kind == TimeKind::Game ? "game" : "real");
    Engine::Time::SetTimeScale(0);
    int fired = 0;
    auto timer = Rx::Observable::Timer(tc.kind, 1.0)->Subscribe([&] { ++fired; });
    int ticks = 0;
    auto interval = Rx::Observable::Interval(tc.kind, 0.25)->Subscribe([&] { ++ticks; });
    StepSeconds(1.1);
    EXPECT_EQ(fired, tc.firesWhilePaused ? 1 : 0);
    // In 1.1 seconds a period of 0.25 fits four times, at 0.25, 0.5, 0.75 and 1.0. Game time stood
    // still, so its interval never ticked.
    EXPECT_EQ(ticks, tc.firesWhilePaused ? 4 : 0);
    Engine::Time::SetTimeScale(1);
    StepSeconds(1.1);
    // The game timer fires now, since its second starts to pass only when the scale is back at 1.
    // The real one fired earlier and does not repeat.
    EXPECT_EQ(fired, 1);
    // An interval has no end of its own, and its handler writes to a local of this loop pass.
    interval->Dispose();
  }
}

TEST_F(RxTimersTest, DisposingStopsTheTimerEvenFromItsOwnTick) {
  int fired = 0;
  auto cancelled = Rx::Observable::Timer(TimeKind::Real, 0.1)->Subscribe([&] { ++fired; });
  cancelled->Dispose();

  Log ticks;
  // Declared ahead of the subscription so that the handler can reach the handle by reference and
  // dispose it from inside a tick.
  Rx::DisposablePtr interval;
  interval = Rx::Observable::Interval(TimeKind::Real, 0.1)->Subscribe([&](std::uint64_t n) {
    ticks.push_back(std::to_string(n));
    if (n == 2) interval->Dispose();
  });
  StepSeconds(1.0, 0.05);
  EXPECT_EQ(fired, 0);
  // Ticks count from 0, so disposing at 2 leaves three, though the second has room for more.
  EXPECT_EQ(ticks, (Log{"0", "1", "2"}));
}

TEST_F(RxTimersTest, FrameObservables) {
  int updates = 0;
  auto every = Rx::Observable::EveryUpdate()->Subscribe([&] { ++updates; });
  Log next;
  auto once = Rx::Observable::NextFrame()->Subscribe(Record<Rx::Unit>(next));
  Step(3);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(next.size(), 2u);  // one value, then done
  every->Dispose();
  Step(2);
  EXPECT_EQ(updates, 3);
}

TEST_F(RxTimersTest, NextFrameSubscribedDuringAFrameWaitsForTheNextOne) {
  std::uint64_t subscribedIn = 0, firedIn = 0;
  Rx::DisposablePtr inner;
  // A timer due at 0 fires while a frame is running, which places the inner subscription inside
  // that frame.
  auto outer = Rx::Observable::Timer(TimeKind::Real, 0)->Subscribe([&] {
    subscribedIn = Engine::Time::FrameCount();
    inner = Rx::Observable::NextFrame()->Subscribe([&] { firedIn = Engine::Time::FrameCount(); });
  });
  Step(3);
  ASSERT_NE(subscribedIn, 0u);
  EXPECT_EQ(firedIn, subscribedIn + 1);
}

TEST_F(RxTimersTest, SubscriptionsOutlivingTheEngineAreSafe) {
  int ticks = 0;
  auto interval = Rx::Observable::Interval(TimeKind::Real, 0.1)->Subscribe([&] { ++ticks; });
  auto every = Rx::Observable::EveryUpdate()->Subscribe([&] { ++ticks; });
  Step();
  // Ends the engine while both subscriptions are still held.
  ShutDown();
  {
    // A newer engine may reuse the old timer and hook ids: late disposals leave its own alone.
    Engine::Runtime next;
    int newTicks = 0;
    auto fresh = Rx::Observable::Interval(TimeKind::Real, 0.1)->Subscribe([&] { ++newTicks; });
    auto freshEvery = Rx::Observable::EveryUpdate()->Subscribe([&] { ++newTicks; });
    interval->Dispose();
    every->Dispose();
    for (int i = 0; i < 3; ++i) next.StepFrame(0.1);
    // Three frames of 0.1 give three interval ticks and three updates. A late disposal that hit
    // one of the new subscriptions would lower the sum.
    EXPECT_EQ(newTicks, 6);
  }

  Log log;
  auto late = Rx::Observable::Timer(TimeKind::Real, 1)->Subscribe(Record<Rx::Unit>(log));
  EXPECT_EQ(log, (Log{"done"}));  // no engine: ends at once
}

}  // namespace
