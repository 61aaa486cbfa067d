/*
 * Pins down the contracts of the reactive building blocks: events and triggers deliver without
 * replay, an operation settles once and hands that outcome to early and late subscribers, and
 * collection views follow their source. Most tests subscribe lambdas that append to local vectors
 * or counters, act on the source, and then compare what arrived and in which order. Disposal is a
 * recurring theme: later calls are tolerated and deliver nothing. The shared fixture supplies the
 * captured log for the ignored-call messages, and the frame and time stepping for the delayed
 * calls and abandoned awaits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/ObservableOperation.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveExtensions.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "CoreTestSupport.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Rx;
namespace Ext = Vornek::Framework::Rx::Extensions;

namespace {

class ReactiveTest : public CoreTest::CoreFixture {};

TEST_F(ReactiveTest, EventDeliversEveryLaterNotificationAndNoReplay) {
  ReactiveEvent<int> event(99);  // the initial value is never delivered
  std::vector<std::string> seen;
  auto early = event.Subscribe([&](const int& v) { seen.push_back("early " + std::to_string(v)); });
  // The returned handle is discarded and the handler still runs, so letting go of a handle does
  // not unsubscribe; that takes Dispose.
  event.SubscribeOneShot([&](const int& v) { seen.push_back("once " + std::to_string(v)); });
  auto dropped = event.Subscribe([&](const int& v) { seen.push_back("dropped " + std::to_string(v)); });
  dropped->Dispose();
  event.Notify(1);
  auto late = event.Subscribe([&](const int& v) { seen.push_back("late " + std::to_string(v)); });
  event.Notify(1);  // equal value: still delivered
  event.Notify(2);
  // Delivery follows subscription order. The first Notify(1) reaches "early" and "once"; the
  // second reaches "early" and "late", because the one-shot is used up; Notify(2) reaches the same
  // two.
  EXPECT_EQ(seen, (std::vector<std::string>{"early 1", "once 1", "early 1", "late 1", "early 2", "late 2"}));

  // A failing subscriber stops that notification from reaching the ones after it.
  seen.clear();
  // Placed between "late" and "after": Notify(5) serves the two older subscribers, then throws out
  // to the notifier before "after" gets its turn.
  auto failing = event.Subscribe([](const int&) { throw std::runtime_error("receiver failed"); });
  auto after = event.Subscribe([&](const int& v) { seen.push_back("after " + std::to_string(v)); });
  EXPECT_THROW(event.Notify(5), std::runtime_error);
  EXPECT_EQ(seen, (std::vector<std::string>{"early 5", "late 5"}));
  // Removed so that the checks after Dispose cannot be confused by this handler's throw.
  failing->Dispose();

  seen.clear();
  event.Dispose();
  event.Notify(3);
  // Subscribing to a disposed event is accepted without an error, but Notify(4) does not reach the
  // handler.
  event.Subscribe([&](const int&) { seen.push_back("after dispose"); });
  event.Notify(4);
  EXPECT_TRUE(seen.empty());
}

// A kept payload would pin whatever it captures: a callback that holds its sender, which
// holds the event, would never be freed.
TEST_F(ReactiveTest, EventDoesNotKeepThePayloadItDelivered) {
  auto event = std::make_shared<ReactiveEvent<std::function<void()>>>();
  struct Sender {
    std::shared_ptr<ReactiveEvent<std::function<void()>>> event;
  };
  auto sender = std::make_shared<Sender>(Sender{event});
  std::weak_ptr<Sender> weak = sender;
  int retries = 0;
  auto sub = event->Subscribe([&](const std::function<void()>& retry) {
    ++retries;
    retry();
  });
  // The lambda owns a second reference to the sender. The temporary function dies at the end of
  // this statement, so if the event kept no copy, the local `sender` is the last owner and its
  // reset frees the object.
  event->Notify([sender] { (void)sender; });
  sender.reset();
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(weak.expired());

  auto payload = std::make_shared<int>(1);
  // The payload is passed both as the initial value and in a notification, so a use count of 1
  // shows that neither path stored a copy.
  ReactiveEvent<std::shared_ptr<int>, int> two(payload, 0);
  two.Notify(payload, 1);
  EXPECT_EQ(payload.use_count(), 1);
}

TEST_F(ReactiveTest, MultiArgumentEventsUnpackInOrder) {
  ReactiveEvent<std::string, int> two;
  ReactiveEvent<int, int, int, std::string> four;
  std::vector<std::string> seen;
  two.Subscribe([&](const std::string& a, const int& b) { seen.push_back(a + std::to_string(b)); });
  two.Subscribe(nullptr);  // delivers to nobody
  four.SubscribeOneShot([&](const int& a, const int& b, const int& c, const std::string& d) {
    seen.push_back(std::to_string(a) + std::to_string(b) + std::to_string(c) + d);
  });
  two.Notify("a", 1);
  four.Notify(1, 2, 3, "x");
  // The one-shot was used up by the previous call, so "456y" must not appear in `seen`.
  four.Notify(4, 5, 6, "y");
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "123x"}));
}

TEST_F(ReactiveTest, TriggerSignalsWithoutReplayAndIgnoresUseAfterDispose) {
  ReactiveTrigger trigger;
  int every = 0, once = 0;
  // A signal without subscribers is lost, not queued: `every` ends at 2, not 3.
  trigger.Notify();  // nobody yet
  trigger.Subscribe([&] { ++every; });
  trigger.SubscribeOneShot([&] { ++once; });
  trigger.Notify();
  trigger.Notify();
  EXPECT_EQ(every, 2);
  EXPECT_EQ(once, 1);

  trigger.Dispose();
  EXPECT_NO_THROW(trigger.Notify());
  auto sub = trigger.Subscribe([&] { ++every; });
  // Even a disposed trigger returns a real handle, so callers can dispose it without a null check.
  ASSERT_NE(sub, nullptr);
  EXPECT_NO_THROW(sub->Dispose());
  EXPECT_EQ(every, 2);
  EXPECT_TRUE(Logged("ReactiveTrigger: Notify on a disposed trigger is ignored"));
  EXPECT_TRUE(Logged("ReactiveTrigger: Subscribe on a disposed trigger is ignored"));
}

using Operation = ObservableOperation<std::string, int>;

// Collects what one subscriber received. The defaults mean that nothing has arrived, which is what
// the disposal checks look for.
struct Outcome {
  std::vector<int> values;
  bool completed = false;
  std::string error;
};
::Rx::DisposablePtr Watch(Operation& op, Outcome& out) {
  // The handlers capture `out` by reference, so the Outcome must outlive any later settling of the
  // operation.
  return op.Subscribe([&out](const int& v) { out.values.push_back(v); },
                      [&out](std::exception_ptr e) {
                        try {
                          // An exception_ptr cannot be read directly; rethrowing it is the way to
                          // get at its message.
                          std::rethrow_exception(e);
                        } catch (const std::exception& ex) {
                          out.error = ex.what();
                        }
                      },
                      [&out] { out.completed = true; });
}

TEST_F(ReactiveTest, OperationKeepsTheFirstOutcomeForEarlyAndLateSubscribers) {
  Operation op("input");
  EXPECT_EQ(op.Context(), "input");
  Outcome early, late;
  Watch(op, early);
  EXPECT_TRUE(early.values.empty());
  op.SetResult(1);
  // The operation is already settled with 1, so this value and the error after it are dropped. The
  // late subscriber then receives the same single value and the completion.
  op.SetResult(2);
  op.SetError(std::make_exception_ptr(std::runtime_error("ignored")));
  Watch(op, late);
  for (Outcome* o : {&early, &late}) {
    EXPECT_EQ(o->values, std::vector<int>{1});
    EXPECT_TRUE(o->completed);
    EXPECT_TRUE(o->error.empty());
  }

  Operation failed("input");
  failed.SetError(std::make_exception_ptr(std::runtime_error("no network")));
  // The reverse order: the error came first, so the result 3 is ignored.
  failed.SetResult(3);
  Outcome after;
  Watch(failed, after);
  EXPECT_TRUE(after.values.empty());
  EXPECT_EQ(after.error, "no network");

  // The requester went away before the handler answered: the answer is dropped, logged.
  Operation gone("input");
  Outcome pending;
  Watch(gone, pending);
  // Disposing a pending operation signals neither an error nor a completion to its subscribers;
  // they just never hear from it.
  gone.Dispose();
  EXPECT_NO_THROW(gone.SetResult(4));
  EXPECT_NO_THROW(gone.SetError(std::make_exception_ptr(std::runtime_error("late"))));
  Outcome afterDispose;
  EXPECT_NO_THROW(Watch(gone, afterDispose)->Dispose());
  for (Outcome* o : {&pending, &afterDispose}) {
    EXPECT_TRUE(o->values.empty());
    EXPECT_FALSE(o->completed);
    EXPECT_TRUE(o->error.empty());
  }
  // Disposal is not an outcome: the operation stays unsettled even after the ignored SetResult and
  // SetError.
  EXPECT_FALSE(gone.IsSettled());
  EXPECT_TRUE(Logged("ObservableOperation: SetResult on a disposed operation is ignored"));
  EXPECT_TRUE(Logged("ObservableOperation: Subscribe on a disposed operation is ignored"));
}

// The shared pointer is a by-value parameter, so the coroutine frame keeps the operation alive
// while it waits.
Async::Task<int> AwaitOperation(std::shared_ptr<Operation> op) {
  int v = co_await op;
  co_return v + 1;
}

TEST_F(ReactiveTest, OperationIsAwaitable) {
  auto op = std::make_shared<Operation>("x");
  auto task = AwaitOperation(op);
  EXPECT_FALSE(task.IsCompleted());
  // Resumes the coroutine inline: the result 41 + 1 = 42 is readable with no frame in between.
  op->SetResult(41);
  EXPECT_EQ(task.GetResult(), 42);

  auto failing = std::make_shared<Operation>("x");
  auto failed = AwaitOperation(failing);
  failing->SetError(std::make_exception_ptr(std::runtime_error("refused")));
  EXPECT_THROW(failed.GetResult(), std::runtime_error);

  auto settledBefore = std::make_shared<Operation>("x");
  settledBefore->SetResult(1);
  // Awaiting an operation that is already settled completes at once, giving 1 + 1 = 2 without a
  // frame.
  EXPECT_EQ(AwaitOperation(settledBefore).GetResult(), 2);

  auto abandoned = std::make_shared<Operation>("x");
  auto never = AwaitOperation(abandoned);
  abandoned->Dispose();  // the awaiting frame is dropped (LeakSanitizer checks it is freed)
  Frame();
  EXPECT_FALSE(never.IsCompleted());
  // Awaiting an operation that is already disposed neither throws nor completes.
  auto awaitedAfterDispose = AwaitOperation(abandoned);
  Frame();
  EXPECT_FALSE(awaitedAfterDispose.IsCompleted());
}

TEST_F(ReactiveTest, DelayedCallRunsOnceAfterTheDelayUnlessCancelled) {
  for (float delay : {0.0f, -1.0f}) {
    int calls = 0;
    // With a zero or negative delay the callback runs inside the call and there is nothing left to
    // cancel, so the returned handle is null. Callers that dispose the handle must allow for this.
    EXPECT_EQ(Ext::DelayedCall([&] { ++calls; }, delay), nullptr);
    EXPECT_EQ(calls, 1);
  }
  int calls = 0, cancelled = 0;
  auto sub = Ext::DelayedCall([&] { ++calls; }, 1.5f);
  auto cancel = Ext::DelayedCall([&] { ++cancelled; }, 1.5f);
  ASSERT_NE(sub, nullptr);
  cancel->Dispose();
  // 1.4 s is short of the 1.5 s delay; the next 0.2 s brings the total to 1.6 s and fires the
  // call. The 3 s after that show that it does not repeat.
  StepSeconds(1.4);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  StepSeconds(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(ReactiveTest, CachedDictionaryFollowsAdditionsAndRemovalsOnly) {
  ::Rx::ReactiveDictionary<std::string, int> source;
  source.Add("a", 1);
  source.Add("b", 2);
  // Returns the copy together with the two subscriptions that feed it, one for additions and one
  // for removals.
  auto [copy, added, removed] = Ext::CreateCachedDictionary(source);
  EXPECT_EQ(copy->Count(), 2u);
  source.Add("c", 3);
  source.Remove("a");
  // Replacing the value of an existing key is neither an addition nor a removal, so the copy keeps
  // the old 2.
  source.Set("b", 20);
  EXPECT_FALSE(copy->ContainsKey("a"));
  EXPECT_EQ(copy->At("b"), 2);
  EXPECT_EQ(copy->At("c"), 3);
  // With both subscriptions gone the copy stays usable but frozen, and "d" does not reach it.
  added->Dispose();
  removed->Dispose();
  source.Add("d", 4);
  EXPECT_FALSE(copy->ContainsKey("d"));
}

TEST_F(ReactiveTest, FilteredCollectionIsALiveViewOfMatchingItems) {
  auto source = std::make_shared<::Rx::ReactiveCollection<int>>(std::initializer_list<int>{1, 2, 3, 4, 5, 6});
  auto evens = Ext::Where(source, [](const int& v) { return v % 2 == 0; });
  EXPECT_EQ(evens->Count(), 3u);
  std::vector<int> items;
  evens->ForEach([&](const int& v) { items.push_back(v); });
  EXPECT_EQ(items, (std::vector<int>{2, 4, 6}));

  std::vector<std::pair<size_t, int>> adds;
  evens->ObserveAdd()->Subscribe([&](const ::Rx::CollectionAddEvent<int>& e) { adds.push_back({e.Index, e.Value}); });
  source->Add(7);
  source->Add(8);
  // The index is the one in the source, not in the view. The source held six items, so 7 lands at
  // index 6 and is filtered out, and 8 lands at index 7, although it is the fourth item of the
  // view.
  EXPECT_EQ(adds, (std::vector<std::pair<size_t, int>>{{7, 8}}));
  EXPECT_EQ(evens->Count(), 4u);

  // The calls are wrapped in functions so that they throw inside the loop's try block and not
  // while the table is built.
  struct Unsupported {
    std::function<void()> call;
    const char* message;
  };
  const Unsupported cases[] = {
      {[&] { (*evens)[0]; }, "Index operation don't support for dynamic filter."},
      {[&] { evens->ObserveReplace(); }, "Observe of replace operation don't support for dynamic filter."},
      {[&] { evens->ObserveCountChanged(); }, "Observe of count changed operation don't support for dynamic filter."},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      // Reached only when the call did not throw; otherwise the test would pass without checking
      // anything.
      ADD_FAILURE() << c.message;
    } catch (const InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  using Filtered = FilteredReadOnlyReactiveCollection<int>;
  try {
    // The other argument is valid here and in the next block, so the reported parameter name can
    // come from one cause only.
    Filtered(nullptr, [](const int&) { return true; });
    ADD_FAILURE();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "source");
  }
  try {
    Filtered(source, nullptr);
    ADD_FAILURE();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "filterPredicate");
  }
}

}  // namespace
