/*
 * Checks how the end of some work, and its result, reach the code waiting for it. A test completes
 * a source (an ActionAwaiter, a TaskCompletionSource or an engine operation), and the
 * continuations registered on it write their names into `calls`, which shows what ran and in which
 * order. Completion on the main thread runs them before the call returns; completion on a worker
 * only posts them, so those tests join the thread and then step a frame. Exceptions thrown by
 * continuations do not reach the completing code and are looked up in the fixture's log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/SceneManager.h"
#include "framework/core/ActionAwaiter.h"
#include "framework/core/EngineAsyncOperationExtensions.h"
#include "framework/core/Task.h"
#include "CoreTestSupport.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Async;
namespace Ext = Vornek::Framework::Async::EngineAsyncOperationExtensions;

namespace {

class AwaiterTest : public CoreTest::CoreFixture {
 protected:
  std::vector<std::string> calls;
  // The name is copied into the callback, but `this` is captured as a bare pointer, so the
  // continuation must not run after the fixture is gone.
  Continuation Record(std::string name) {
    return Continuation(std::function<void()>([this, name] { calls.push_back(name); }));
  }
};

TEST_F(AwaiterTest, ActionAwaiterRunsEachContinuationOnceInOrderAndKeepsTheFirstValue) {
  auto awaiter = std::make_shared<ActionAwaiter<std::string>>();
  EXPECT_FALSE(awaiter->IsCompleted());
  // Reading before completion throws, with a message compared word for word; changing the text
  // breaks this test.
  try {
    awaiter->GetResult();
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "operation isn't finished yet");
  }
  awaiter->OnCompleted(Record("first"));
  awaiter->OnCompleted(Record("second"));
  awaiter->Continue("a");
  // The second Continue has no effect: `calls` still holds two entries and the result stays "a".
  awaiter->Continue("b");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(awaiter->GetResult(), "a");
  awaiter->OnCompleted(Record("late"));  // complete, on the main thread: runs before returning
  EXPECT_EQ(calls.back(), "late");
}

// Counts the living objects through a counter owned by the test. Placed inside a coroutine it
// shows whether the frame still exists; copying is deleted so that one frame counts once.
struct Live {
  explicit Live(int* n) : n_(n) { ++*n_; }
  Live(const Live&) = delete;
  ~Live() { --*n_; }
  int* n_;
};

// The coroutine keeps the three pointers in its frame, so what they point to must outlive it.
// `held` is destroyed with the frame's locals, which brings `live` back to 0 after a normal end.
Task<> WaitHolding(ActionAwaiter<>* source, int* live, bool* resumed) {
  Live held(live);
  co_await *source;
  *resumed = true;
}

// A failing callback is logged on its own; the waiting code registered after it still
// resumes, and the caller of Continue is not thrown into.
TEST_F(AwaiterTest, AFailingContinuationIsLoggedAndTheOnesAfterItStillRun) {
  ActionAwaiter<> source;
  source.OnCompleted(Continuation(std::function<void()>([] { throw std::runtime_error("first failed"); })));
  int live = 0;
  bool resumed = false;
  // The call runs up to the co_await, so the coroutine registers second, between the two throwing
  // callbacks. That order matters: it has to resume after one failure and must not be lost to it.
  auto waiting = WaitHolding(&source, &live, &resumed);
  source.OnCompleted(Continuation(std::function<void()>([] { throw std::runtime_error("third failed"); })));
  source.OnCompleted(Record("fourth"));
  EXPECT_NO_THROW(source.Continue());
  EXPECT_TRUE(resumed);
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(calls, (std::vector<std::string>{"fourth"}));
  EXPECT_TRUE(Logged("first failed"));
  EXPECT_TRUE(Logged("third failed"));
}

// The same for the awaiters of one task, completed from a worker thread (delivered in a post).
TEST_F(AwaiterTest, EveryAwaiterOfATaskRunsWhenOneOfThemFails) {
  TaskCompletionSource<int> source;
  auto task = source.GetTask();
  task.OnCompleted(Continuation(std::function<void()>([] { throw std::runtime_error("awaiter failed"); })));
  task.OnCompleted(Record("second"));
  // The join guarantees that the result is set, not that the awaiters ran; they are delivered by
  // the Frame below.
  std::thread([&source] { source.TrySetResult(3); }).join();
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
  EXPECT_TRUE(Logged("awaiter failed"));
}

// Both disposable wrappers: disposed while pending, nothing runs when the work ends;
// they still report the work; a continuation offered after disposal is dropped.
TEST_F(AwaiterTest, DisposedWrappersNeverRunTheirContinuations) {
  struct Case {
    const char* name;
    // Returns the wrapper together with a function that completes the work beneath it. That
    // function shares ownership of the source, so the source lives until the case is over.
    std::function<std::pair<std::shared_ptr<IDisposableAwaiter<int>>, std::function<void()>>()> make;
  };
  const Case cases[] = {
      {"task", [] {
         auto source = std::make_shared<TaskCompletionSource<int>>();
         auto wrapper = Ext::AsDisposable(source->GetTask());
         return std::make_pair(std::shared_ptr<IDisposableAwaiter<int>>(wrapper),
                               std::function<void()>([source] { source->TrySetResult(7); }));
       }},
      {"awaiter", [] {
         auto action = std::make_shared<ActionAwaiter<int>>();
         auto wrapper = Ext::AsDisposable(AwaiterPtr<int>(action));
         return std::make_pair(std::shared_ptr<IDisposableAwaiter<int>>(wrapper),
                               std::function<void()>([action] { action->Continue(7); }));
       }},
  };
  for (const Case& c : cases) {
    calls.clear();
    auto [wrapper, finish] = c.make();
    wrapper->OnCompleted(Record("pending"));
    wrapper->Dispose();
    // A second Dispose is allowed and changes nothing.
    wrapper->Dispose();
    finish();
    Frame();
    EXPECT_TRUE(calls.empty()) << c.name;
    EXPECT_TRUE(wrapper->IsCompleted()) << c.name;
    // Disposal cuts off the continuations only: the wrapper still reads its source and gives the 7
    // that arrived after it was disposed.
    EXPECT_EQ(wrapper->GetResult(), 7) << c.name;
    wrapper->OnCompleted(Record("after dispose"));
    EXPECT_TRUE(calls.empty()) << c.name;
  }
}

TEST_F(AwaiterTest, EngineOperationAwaiterFollowsTheOperation) {
  EXPECT_THROW(EngineAsyncOperationAwaiter<>(nullptr), ArgumentNullException);
  try {
    // The operation is valid here, so the exception must name the other argument, the function
    // that extracts the result.
    EngineAsyncOperationAwaiter<int>(std::make_shared<Engine::AsyncOperation>(), nullptr);
    FAIL();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "getResult");
  }
  EXPECT_THROW(Ext::AsDisposable(AwaiterPtr<>()), ArgumentNullException);

  auto operation = std::make_shared<Engine::AsyncOperation>();
  // The typed awaiter gets its result from the operation through this function: progress is set to
  // 1 before Complete, hence 1.0f below. Until the operation is done GetResult throws.
  EngineAsyncOperationAwaiter<float> pending(operation, [](Engine::AsyncOperation& op) { return op.Progress(); });
  EXPECT_FALSE(pending.IsCompleted());
  EXPECT_THROW(pending.GetResult(), InvalidOperationException);
  pending.OnCompleted(Record("pending"));
  operation->SetProgress(1);
  operation->Complete();
  EXPECT_EQ(calls, (std::vector<std::string>{"pending"}));
  EXPECT_EQ(pending.GetResult(), 1.0f);

  EngineAsyncOperationAwaiter<> done(operation);  // over an operation already done
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_NO_THROW(done.GetResult());
  done.OnCompleted(Record("at once"));
  EXPECT_EQ(calls.back(), "at once");
}

// `name` is taken by value because it is used again after the wait, when the caller's argument may
// be gone. The scene is looked up only after the load has ended.
Task<bool> LoadScene(std::string name, std::vector<std::string>* calls) {
  auto loaded = Ext::GetAwaiter(Engine::SceneManager::LoadSceneAsync(name));
  co_await loaded;
  calls->push_back("after load");
  co_return Engine::SceneManager::GetSceneByName(name).IsValid();
}

TEST_F(AwaiterTest, AwaitingASceneLoadResumesWhenTheEngineFinishesIt) {
  Engine::SceneManager::RegisterScene("Main", [](Engine::Scene) {});
  auto task = LoadScene("Main", &calls);
  EXPECT_FALSE(task.IsCompleted());
  // The load needs engine frames to finish; the task is still pending right after the call and
  // done after these two.
  Frame(2);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.GetResult());
}

TEST_F(AwaiterTest, TryInvokeOnMainThreadOrScheduleDeliversOnTheMainThread) {
  // An empty function is accepted on the main thread, and by the next line on a worker as well;
  // neither call may throw.
  Ext::TryInvokeOnMainThreadOrSchedule(std::function<void()>());
  std::thread([] { Ext::TryInvokeOnMainThreadOrSchedule(std::function<void(int)>(), 1); }).join();

  int inline_ = 0;
  Ext::TryInvokeOnMainThreadOrSchedule([&inline_](int v) { inline_ = v; }, 3);
  EXPECT_EQ(inline_, 3);  // on the main thread: at once

  std::string text;
  int number = 0;
  bool onMain = false;
  std::thread worker([&] {
    // This string dies with the worker, before the frame that delivers the call, so the posted
    // call must carry its own copy of the arguments. The callback's captured references stay valid
    // because the test joins and steps the frame before its locals go.
    std::string local = "from worker";
    Ext::TryInvokeOnMainThreadOrSchedule(
        [&](const std::string& s, int n) {
          text = s;
          number = n;
          onMain = Engine::MainThreadDispatcher::IsMainThread();
        },
        local, 42);
  });
  worker.join();
  // Still empty after the join: from a worker the call is queued, not run in place.
  EXPECT_TRUE(text.empty());
  Frame();
  EXPECT_EQ(text, "from worker");
  EXPECT_EQ(number, 42);
  EXPECT_TRUE(onMain);
}

TEST_F(AwaiterTest, ScheduleOnMainThreadAlwaysPostsAndLogsFailures) {
  // Static, so that the address handed to the posted call stays valid however late the call runs.
  static Debug net("Net");
  bool ran = false;
  Ext::ScheduleOnMainThread([&ran] { ran = true; });
  Ext::ScheduleOnMainThread([] { throw std::runtime_error("posted failure"); }, &net);
  // Though called on the main thread, ScheduleOnMainThread has not run the function yet, unlike
  // TryInvokeOnMainThreadOrSchedule, which runs it at once there.
  EXPECT_FALSE(ran);
  Frame();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Logged("Net: std::runtime_error: posted failure"));

  ShutDown();
  Ext::ScheduleOnMainThread([] { FAIL() << "posted after shutdown"; });  // dropped silently
}

}  // namespace
