/*
 * Checks that a reactive property replays its value to a new subscriber and then notifies only
 * when the value changes, unless forced. Equality is tried for plain values, NaN, types that
 * cannot be compared and shared pointers. Further tests set the property from inside its own
 * handlers, end it by disposal or destruction, and let a read-only property follow a source.
 * Expected logs usually begin with the replayed value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Recorder.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace {

using RxTest::Log;
using RxTest::Record;

TEST(ReactivePropertyTest, ReplaysCurrentValueThenNotifiesOnChangeOnly) {
  Rx::ReactiveProperty<int> property(1);
  Log log;
  auto s = property.Subscribe(Record<int>(log));
  property.SetValue(1);
  property.SetValue(2);
  property.SetValue(2);
  property.SetValueAndForceNotify(2);
  // "1" is the replay, the first "2" is the change and the second "2" is the forced one; the two
  // equal sets in between are dropped.
  EXPECT_EQ(log, (Log{"1", "2", "2"}));
  EXPECT_EQ(property.Value(), 2);
}

// Runs the same steps for float and double. By operator== a NaN differs even from itself, so a
// plain comparison would notify on each of the NaN sets.
template <class F>
void ExpectNanCountsAsUnchanged() {
  const F nan = std::numeric_limits<F>::quiet_NaN();
  Rx::ReactiveProperty<F> property(1);
  int calls = 0;
  auto s = property.Subscribe([&] { ++calls; });
  property.SetValue(nan);
  property.SetValue(nan);
  // Negation flips the sign bit, so comparing the raw bytes would wrongly see a new value here.
  property.SetValue(-nan);  // any NaN is the same "no number"
  property.SetValue(1);
  property.SetValueAndForceNotify(1);
  EXPECT_EQ(calls, 4);  // replay, to NaN, back to 1, forced
}

TEST(ReactivePropertyTest, NanEqualsNanForChangeDetection) {
  ExpectNanCountsAsUnchanged<float>();
  ExpectNanCountsAsUnchanged<double>();

  Rx::Subject<double> subject;
  int calls = 0;
  auto s = subject.DistinctUntilChanged()->Subscribe([&] { ++calls; });
  for (double v : {std::nan(""), std::nan(""), 2.0}) subject.OnNext(v);
  // The first NaN passes because nothing came before it, the second is dropped, and 2.0 passes.
  EXPECT_EQ(calls, 2);
}

// Has no operator==, so the property cannot tell whether a new value equals the held one.
struct NotComparable {
  int v = 0;
};

TEST(ReactivePropertyTest, ValuesWithoutEqualityAlwaysNotify) {
  Rx::ReactiveProperty<NotComparable> property;
  int calls = 0;
  auto s = property.Subscribe([&](const NotComparable&) { ++calls; });
  property.SetValue(NotComparable{});
  property.SetValue(NotComparable{});
  EXPECT_EQ(calls, 3);  // replay + two sets
}

TEST(ReactivePropertyTest, SharedPointerValuesCompareByIdentity) {
  auto a = std::make_shared<int>(1);
  Rx::ReactiveProperty<std::shared_ptr<int>> property;
  int calls = 0;
  auto s = property.Subscribe([&] { ++calls; });
  property.SetValue(a);
  property.SetValue(a);
  property.SetValue(std::make_shared<int>(1));
  property.SetValue(nullptr);
  // The calls are the null replay, a, the new pointer and null again. Setting a twice counts once,
  // while a second pointer to an equal int counts as a change.
  EXPECT_EQ(calls, 4);
}

TEST(ReactivePropertyTest, SkipOneGivesNotificationsWithoutReplay) {
  Rx::ReactiveProperty<std::string> property("held");
  Log log;
  // Nobody listens yet, so this just replaces the held value. Its replay is the one item that
  // Skip(1) swallows.
  property.SetValueAndForceNotify("before");
  auto s = property.Skip(1)->Subscribe(Record<std::string>(log));
  property.SetValueAndForceNotify("x");
  property.SetValueAndForceNotify("x");
  EXPECT_EQ(log, (Log{"x", "x"}));
}

TEST(ReactivePropertyTest, NestedSetCompletesBeforeTheOuterDeliveryContinues) {
  Rx::ReactiveProperty<int> property(0);
  Log log;
  auto a = property.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) property.SetValue(2);
  });
  auto b = property.Subscribe(Record<int>(log, "b"));
  // Drops the replays "a0" and "b0", so that the log shows the deliveries alone.
  log.clear();
  // Handler a sets 2 while 1 is being delivered, so both handlers see 2 before b gets 1. The last
  // value b receives is therefore older than the one held; a handler that needs the current value
  // must read Value().
  property.SetValue(1);
  // The outer delivery goes on with the value it started with, as the platform does.
  EXPECT_EQ(log, (Log{"a1", "a2", "b2", "b1"}));
  EXPECT_EQ(property.Value(), 2);
}

// A list is held once: set in place, read in place by every delivery, and a set from a
// handler leaves the list that the outer delivery and a new subscriber read intact.
TEST(ReactivePropertyTest, AListIsSetInPlaceAndNestedSetsLeaveTheOuterReaderItsList) {
  using List = std::vector<std::string>;
  Rx::ReactiveProperty<List> property(List{"a"});
  const List& held = property.Value();
  Log log;
  const List* seen = nullptr;
  auto first = property.Subscribe([&](const List& v) {
    seen = &v;
    log.push_back("first " + v.back());
    if (v.back() == "b") property.SetValue(List{"c"});
    // Reads v again after the nested set has returned, which would show if that set had
    // overwritten the list being read.
    log.push_back("first after " + v.back());
  });
  EXPECT_EQ(seen, &held) << "a new subscriber reads the held list, not a copy";
  auto second = property.Subscribe([&](const List& v) {
    log.push_back("second " + v.back());
    // Adds a third level: the set to "d" runs inside the delivery of "c", which itself runs inside
    // the delivery of "b", and each level must keep its own list.
    if (v.back() == "c") property.SetValue(List{"d"});
  });
  log.clear();
  property.SetValue(List{"b"});
  EXPECT_EQ(log, (Log{"first b", "first c", "first after c", "second c", "first d", "first after d", "second d",
                      "first after b", "second b"}));
  EXPECT_EQ(property.Value(), List{"d"});
  property.SetValue(List{"e"});
  EXPECT_EQ(property.Value(), List{"e"});
  // The address is taken once the delivery of "e" has ended. The nested sets above may have moved
  // the held list, so the earlier reference is not used again.
  const List& now = property.Value();
  property.SetValue(List{"f"});
  EXPECT_EQ(&now, &property.Value()) << "no delivery reads it: set in place";
}

TEST(ReactivePropertyTest, DisposeEndsSubscriptionsAndLaterSubscribeGetsAnEndedOne) {
  Rx::ReactiveProperty<int> property(1);
  Log log;
  auto s = property.Subscribe(Record<int>(log, "a:"));
  property.Dispose();
  property.SetValue(5);  // stored, delivered to nobody
  EXPECT_EQ(property.Value(), 5);
  auto late = property.Subscribe(Record<int>(log, "late:"));
  // Disposing completes the current subscriber. The late one gets just the end, without a replay
  // of the stored 5.
  EXPECT_EQ(log, (Log{"a:1", "a:done", "late:done"}));
  EXPECT_FALSE(property.HasObservers());
  s->Dispose();
  late->Dispose();
}

TEST(ReactivePropertyTest, SubscriptionDisposedAfterThePropertyDiedIsSafe) {
  Rx::DisposablePtr sub;
  Rx::ObservablePtr<int> chain;
  int calls = 0;
  {
    Rx::ReactiveProperty<int> property(3);
    sub = property.Subscribe([&] { ++calls; });
    // The chain is built while the property lives but subscribed to after its end, so it has to
    // cope with a source that is gone.
    chain = property.Where([](int v) { return v > 0; });
  }
  sub->Dispose();
  auto again = chain->Subscribe([&] { ++calls; });  // gets only the end
  again->Dispose();
  // The single call is the replay of 3 to the first subscriber.
  EXPECT_EQ(calls, 1);
}

TEST(ReactivePropertyTest, ReplayThatThrowsLeavesNoSubscriptionBehind) {
  Rx::ReactiveProperty<int> property(1);
  // The handler throws inside Subscribe, so the caller never gets a handle to dispose. The
  // property must drop the observer itself.
  EXPECT_THROW(property.Subscribe([](int) { throw std::runtime_error("replay"); }), std::runtime_error);
  EXPECT_FALSE(property.HasObservers());
}

TEST(ReadOnlyReactivePropertyTest, FollowsItsSourceDistinctAndReplays) {
  Rx::Subject<int> source;
  // The Subject has no current value to take over, so the view is given 0 to start with.
  Rx::ReadOnlyReactiveProperty<int> view(source, 0);
  Log log;
  auto s = view.Subscribe(Record<int>(log));
  source.OnNext(4);
  source.OnNext(4);
  source.OnNext(5);
  EXPECT_EQ(view.Value(), 5);
  source.OnCompleted();
  auto late = view.Subscribe(Record<int>(log, "late:"));
  // An ended view still replays its last value before the end: the late subscriber gets 5 and then
  // "done". The second 4 was dropped as unchanged.
  EXPECT_EQ(log, (Log{"0", "4", "5", "done", "late:5", "late:done"}));
}

TEST(ReadOnlyReactivePropertyTest, TakesTheCurrentValueOfAPropertySource) {
  Rx::ReactiveProperty<std::string> source("now");
  const Rx::IReadOnlyReactiveProperty<std::string>& face = source;
  Rx::ReadOnlyReactiveProperty<std::string> view(source);
  EXPECT_EQ(view.Value(), "now");
  source.SetValue("next");
  EXPECT_EQ(view.Value(), "next");
  EXPECT_EQ(face.Value(), "next");
  view.Dispose();  // stops following
  source.SetValue("after");
  EXPECT_EQ(view.Value(), "next");
  // Disposing the view must also release its subscription to the source.
  EXPECT_FALSE(source.HasObservers());
}

}  // namespace
