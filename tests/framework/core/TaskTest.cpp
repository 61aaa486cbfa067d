#include "framework/core/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/core/ActionAwaiter.h"
#include "framework/core/EngineAsyncOperationExtensions.h"
#include "framework/core/NextFrameAwaiter.h"
#include "CoreTestSupport.h"

using namespace Vornek::Framework::Async;

namespace {

class TaskTest : public CoreTest::CoreFixture {};

// What co_await inside a Task accepts: named awaitables only (g++ 12 miscompiles
// temporaries in co_await expressions, so a temporary must not compile).
template <class A>
concept AwaitableInTask = requires(detail::TaskPromise<void>& promise, A&& awaitable) {
  promise.await_transform(std::forward<A>(awaitable));
};
static_assert(AwaitableInTask<Task<int>&>);
static_assert(AwaitableInTask<std::shared_ptr<ActionAwaiter<int>>&>);
static_assert(AwaitableInTask<NextFrameAwaiter&>);
static_assert(!AwaitableInTask<Task<int>>);
static_assert(!AwaitableInTask<Task<int>&&>);
static_assert(!AwaitableInTask<std::shared_ptr<ActionAwaiter<int>>>);
static_assert(!AwaitableInTask<NextFrameAwaiter>);

// Counts live instances: a destroyed coroutine frame releases its locals.
struct Tracker {
  explicit Tracker(int* live) : live_(live) { ++*live_; }
  Tracker(const Tracker&) = delete;
  ~Tracker() { --*live_; }
  int* live_;
};

Task<int> Immediate(int v) { co_return v * 2; }

Task<int> AwaitAction(std::shared_ptr<ActionAwaiter<int>> source, int* steps) {
  ++*steps;
  int v = co_await source;
  ++*steps;
  co_return v + 1;
}

Task<int> Chain(std::shared_ptr<ActionAwaiter<int>> source, int* steps) {
  auto inner = AwaitAction(source, steps);
  int v = co_await inner;
  co_return v * 10;
}

Task<> Throws() {
  throw std::runtime_error("boom");
  co_return;
}

TEST_F(TaskTest, HotTaskRunsToFirstSuspensionAndCompletesInline) {
  auto done = Immediate(21);
  ASSERT_TRUE(done.IsCompleted());
  EXPECT_EQ(done.GetResult(), 42);

  auto source = std::make_shared<ActionAwaiter<int>>();
  int steps = 0;
  auto task = Chain(source, &steps);
  EXPECT_EQ(steps, 1);  // ran synchronously up to the await
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_THROW(task.GetResult(), InvalidOperationException);
  source->Continue(4);  // on the main thread: resumes inline
  EXPECT_EQ(steps, 2);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult(), 50);
}

TEST_F(TaskTest, ExceptionIsRethrownToTheAwaiterAndLoggedOnlyWhenUnobserved) {
  {
    auto observed = Throws();
    ASSERT_TRUE(observed.IsFaulted());
    EXPECT_THROW(observed.GetResult(), std::runtime_error);
  }
  EXPECT_FALSE(Logged("boom"));
  { auto ignored = Throws(); }
  EXPECT_TRUE(Logged("std::runtime_error: boom"));
}

TEST_F(TaskTest, ContinuationCompletedFromWorkerRunsOnMainThread) {
  auto source = std::make_shared<ActionAwaiter<int>>();
  int steps = 0;
  auto task = AwaitAction(source, &steps);
  std::thread worker([source] { source->Continue(7); });
  worker.join();
  EXPECT_EQ(steps, 1);  // not resumed on the worker
  Frame();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult(), 8);
}

TEST_F(TaskTest, TaskCompletionSourceFromWorkerResumesOnMainThread) {
  TaskCompletionSource<std::string> source;
  auto body = [](Task<std::string> t, bool* onMain) -> Task<std::string> {
    auto s = co_await t;
    *onMain = Engine::MainThreadDispatcher::IsMainThread();
    co_return s + "!";
  };
  bool onMain = false;
  auto task = body(source.GetTask(), &onMain);
  std::thread worker([&source] { source.TrySetResult("hi"); });
  worker.join();
  EXPECT_FALSE(source.TrySetResult("late"));
  EXPECT_FALSE(task.IsCompleted());
  Frame();
  EXPECT_TRUE(onMain);
  EXPECT_EQ(task.GetResult(), "hi!");
}

// Counts the copies made of it on the way to the awaiting code.
struct CopyCounted {
  explicit CopyCounted(int* copies) : copies_(copies) {}
  CopyCounted(const CopyCounted& other) : copies_(other.copies_) { ++*copies_; }
  CopyCounted(CopyCounted&&) noexcept = default;
  int* copies_;
};

Task<int> AwaitMoved(Task<CopyCounted> task) {
  MovedResult moved(std::move(task));
  CopyCounted value = co_await moved;
  co_return *value.copies_;
}

Task<int> AwaitNamed(Task<CopyCounted> task) {
  CopyCounted value = co_await task;
  co_return *value.copies_;
}

TEST_F(TaskTest, AMovedResultTakesTheValueOfTheLastHandleOthersCopyIt) {
  int copies = 0;
  TaskCompletionSource<CopyCounted> alone;
  auto moved = AwaitMoved(alone.GetTask());
  alone.TrySetResult(CopyCounted(&copies));  // the source still lives: it is no handle
  EXPECT_EQ(moved.GetResult(), 0);

  TaskCompletionSource<CopyCounted> shared;
  Task<CopyCounted> kept = shared.GetTask();
  auto copied = AwaitMoved(kept);
  auto named = AwaitNamed(shared.GetTask());
  shared.TrySetResult(CopyCounted(&copies));
  EXPECT_EQ(copies, 2);  // one for each awaiter while `kept` can still read the value
  EXPECT_EQ(kept.GetResult().copies_, &copies);
  EXPECT_EQ(copies, 3);
  EXPECT_TRUE(copied.IsCompleted());
  EXPECT_TRUE(named.IsCompleted());
}

// The second await starts inside the frame's main-thread queue pass: it must still wait.
Task<std::vector<uint64_t>> WaitFramesTwice() {
  std::vector<uint64_t> frames{Engine::Time::FrameCount()};
  for (int i = 0; i < 2; ++i) {
    NextFrameAwaiter nextFrame;
    co_await nextFrame;
    frames.push_back(Engine::Time::FrameCount());
  }
  co_return frames;
}

TEST_F(TaskTest, NextFrameAwaiterNeverResumesInTheSameFrame) {
  Frame();
  auto task = WaitFramesTwice();
  EXPECT_FALSE(task.IsCompleted());
  Frame();
  EXPECT_FALSE(task.IsCompleted());
  Frame();
  ASSERT_TRUE(task.IsCompleted());
  auto frames = task.GetResult();
  EXPECT_LT(frames[0], frames[1]);
  EXPECT_LT(frames[1], frames[2]);
}

Task<> HoldsTracker(ActionAwaiter<>* source, int* live, bool* resumed) {
  Tracker t(live);
  co_await *source;
  *resumed = true;
}

Task<> AwaitsHolder(ActionAwaiter<>* source, int* live, bool* resumed) {
  Tracker t(live);
  auto inner = HoldsTracker(source, live, resumed);
  co_await inner;
  *resumed = true;
}

// Records the thread that destroys it: a coroutine frame's local.
struct ThreadProbe {
  explicit ThreadProbe(std::thread::id* where) : where_(where) {}
  ThreadProbe(const ThreadProbe&) = delete;
  ~ThreadProbe() { *where_ = std::this_thread::get_id(); }
  std::thread::id* where_;
};

Task<> WaitWithProbe(Task<int> task, std::thread::id* where) {
  ThreadProbe probe(where);
  co_await task;
}

// A worker's late answer (or its dropping the source) after shutdown finds no main thread to
// post to; the waiting frame must still be destroyed by a main thread, not by the worker.
TEST_F(TaskTest, AfterShutdownAWorkerNeverDestroysTheFramesWaitingOnIt) {
  const std::function<void(std::shared_ptr<TaskCompletionSource<int>>)> workers[] = {
      [](std::shared_ptr<TaskCompletionSource<int>> source) { source->TrySetResult(1); },
      [](std::shared_ptr<TaskCompletionSource<int>> source) { source.reset(); },  // abandons
  };
  ShutDown();
  for (const auto& work : workers) {
    std::thread::id destroyedOn;
    auto source = std::make_shared<TaskCompletionSource<int>>();
    {
      Engine::Runtime runtime;
      auto waiting = WaitWithProbe(source->GetTask(), &destroyedOn);
    }
    std::thread worker(work, std::move(source));
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_NE(destroyedOn, workerId);
    { Engine::Runtime next; }  // a main thread takes what the worker could not deliver
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
  }
}

TEST_F(TaskTest, DroppedAwaiterDestroysTheWholeWaitingChain) {
  int live = 0;
  bool resumed = false;
  auto source = std::make_unique<ActionAwaiter<>>();
  auto task = AwaitsHolder(source.get(), &live, &resumed);
  EXPECT_EQ(live, 2);
  source.reset();  // nothing can complete it any more: its continuation is dropped
  EXPECT_EQ(live, 2);  // frames go at the end of the frame, not under the caller
  Frame();
  EXPECT_EQ(live, 0);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(task.IsCompleted());
}

Task<std::string> AwaitsText(Task<std::string> task) {
  std::string text = co_await task;
  co_return text + "!";
}

TEST_F(TaskTest, ACanceledTaskThrowsTaskCanceledToItsAwaiterAndIsNotLoggedUnobserved) {
  {
    TaskCompletionSource<std::string> source;
    auto awaiting = AwaitsText(source.GetTask());
    EXPECT_TRUE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetResult("late"));
    EXPECT_TRUE(source.GetTask().IsCanceled());
    ASSERT_TRUE(awaiting.IsCompleted());
    EXPECT_TRUE(awaiting.IsCanceled()) << "the cancellation travels up the chain";
    EXPECT_THROW(awaiting.GetResult(), TaskCanceledException);
    EXPECT_THROW(awaiting.GetResult(), OperationCanceledException);
  }
  {
    TaskCompletionSource<> ignored;
    ignored.TrySetCanceled();
  }
  EXPECT_FALSE(Logged("canceled"));
  TaskCompletionSource<int> completed;
  completed.TrySetResult(1);
  EXPECT_FALSE(completed.TrySetCanceled());
  EXPECT_FALSE(completed.GetTask().IsCanceled());
}

Task<> AwaitsEngineOperation(std::shared_ptr<Engine::AsyncOperation> operation, int* live, bool* resumed) {
  Tracker t(live);
  auto done = EngineAsyncOperationExtensions::GetAwaiter(std::move(operation));
  co_await done;
  *resumed = true;
}

// What the runtime drops at shutdown never completes: the code awaiting it is released
// (its locals destroyed), neither resumed nor leaked.
TEST_F(TaskTest, CodeAwaitingAnEngineOperationThatTheShutdownDropsIsReleased) {
  Engine::SceneManager::RegisterScene("Scene", [](Engine::Scene) {});
  Engine::SceneManager::LoadSceneAsync("Scene");
  Frame();
  int live = 0;
  bool resumed = false;
  auto load = AwaitsEngineOperation(Engine::SceneManager::LoadSceneAsync("Scene", Engine::LoadSceneMode::Additive),
                                    &live, &resumed);
  auto assets = AwaitsEngineOperation(Engine::Resources::UnloadUnusedAssets(), &live, &resumed);
  EXPECT_EQ(live, 2);
  ShutDown();
  EXPECT_EQ(live, 0);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_FALSE(assets.IsCompleted());
}

TEST_F(TaskTest, ReleasingUnusedAssetsCompletesInTheNextFrame) {
  int live = 0;
  bool resumed = false;
  auto task = AwaitsEngineOperation(Engine::Resources::UnloadUnusedAssets(), &live, &resumed);
  EXPECT_FALSE(resumed);
  Frame();
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
