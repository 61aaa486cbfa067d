/*
 * Runs each sequence operator over a hand-driven source and compares the text log of what comes
 * out, completion and errors included. The later tests cover lifetime: handlers that notify the
 * source again, sources that replay while being subscribed to, and state kept per subscription.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace {

using RxTest::Log;
using RxTest::Record;

TEST(OperatorsTest, OperatorsShapeTheSequence) {
  struct Case {
    const char* name;
    // Builds the chain on a fresh subject for each case, so no case sees another's subscribers.
    std::function<Rx::ObservablePtr<std::string>(Rx::Subject<int>&)> build;
    Log expected;
  };
  auto text = [](int v) { return std::to_string(v); };
  // The source sends 1, 2, 2, 3, 4 and completes. The repeated 2 separates DistinctUntilChanged,
  // which drops it, from the operators that let it through.
  const std::vector<Case> cases = {
      {"where",
       [&](auto& s) { return s.Where([](int v) { return v % 2 == 0; })->Select(text); },
       {"2", "2", "4", "done"}},
      {"select",
       [&](auto& s) { return s.Select([](int v) { return "v" + std::to_string(v); }); },
       {"v1", "v2", "v2", "v3", "v4", "done"}},
      {"skip", [&](auto& s) { return s.Skip(3)->Select(text); }, {"3", "4", "done"}},
      {"take", [&](auto& s) { return s.Take(2)->Select(text); }, {"1", "2", "done"}},
      {"take0", [&](auto& s) { return s.Take(0)->Select(text); }, {"done"}},
      {"first", [&](auto& s) { return s.First()->Select(text); }, {"1", "done"}},
      {"distinct", [&](auto& s) { return s.DistinctUntilChanged()->Select(text); }, {"1", "2", "3", "4", "done"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Rx::Subject<int> subject;
    Log log;
    // Take(0) is already finished here, before the first value is sent.
    auto s = tc.build(subject)->Subscribe(Record<std::string>(log));
    for (int v : {1, 2, 2, 3, 4}) subject.OnNext(v);
    subject.OnCompleted();
    EXPECT_EQ(log, tc.expected);
  }
}

TEST(OperatorsTest, ErrorsPassThroughOperators) {
  Rx::Subject<int> subject;
  Log log;
  auto s = subject.Where([](int) { return true; })->Skip(1)->Subscribe(Record<int>(log));
  subject.OnError(RxTest::Boom());
  // Skip(1) had not skipped anything yet, and the error still passes: only values count towards
  // the skip.
  EXPECT_EQ(log, (Log{"error:boom"}));
}

TEST(OperatorsTest, OneShotIsDetachedBeforeItsHandlerRuns) {
  Rx::Subject<int> subject;
  Log log;
  auto s = subject.First()->Subscribe([&](int v) {
    log.push_back(std::to_string(v));
    // Without the early detach this would send 2 back into the same handler, then 3, and so on
    // without end.
    subject.OnNext(v + 1);  // re-entrant notify must not reach the one-shot again
  });
  EXPECT_TRUE(subject.HasObservers());
  subject.OnNext(1);
  EXPECT_FALSE(subject.HasObservers());
  subject.OnNext(5);
  EXPECT_EQ(log, (Log{"1"}));
}

TEST(OperatorsTest, TakeSurvivesAHandlerThatReachesItsLastValueByNotifyingAgain) {
  Rx::Subject<int> subject;
  Log log;
  // The nested notify ends the Take while the outer handler still runs: its closure
  // (and the captured text) must stay alive until it returns.
  std::string tag = "value with a heap buffer beyond the small-string size";
  auto s = subject.Take(2)->Subscribe([&log, &subject, tag](int v) {
    // The nested call delivers 2 in full before the outer call logs 1, which is why the expected
    // log has "value2" first.
    if (v == 1) subject.OnNext(2);
    log.push_back(tag.substr(0, 5) + std::to_string(v));
  });
  subject.OnNext(1);
  subject.OnNext(3);
  EXPECT_EQ(log, (Log{"value2", "value1"}));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(OperatorsTest, TakeOnAReplayingSourceEndsDuringSubscribe) {
  Rx::ReactiveProperty<int> property(7);
  Log log;
  // The property replays 7 inside Subscribe, so the Take ends before the caller has its handle.
  // The source must be released all the same, and disposing the handle later must do no harm.
  auto s = property.Take(1)->Subscribe(Record<int>(log));
  EXPECT_EQ(log, (Log{"7", "done"}));
  EXPECT_FALSE(property.HasObservers());
  s->Dispose();
}

TEST(OperatorsTest, DisposingAChainUnsubscribesFromTheSource) {
  Rx::Subject<int> subject;
  int calls = 0;
  // Skip(0) lets every value through, so it only lengthens the chain that a single Dispose has to
  // undo.
  auto s = subject.Where([](int) { return true; })->Select([](int v) { return v * 2; })->Skip(0)->Subscribe([&](int) {
    ++calls;
  });
  subject.OnNext(1);
  s->Dispose();
  subject.OnNext(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(OperatorsTest, EachSubscriptionToAnOperatorHasItsOwnState) {
  Rx::Subject<int> subject;
  auto firstTwo = subject.Take(2);
  Log log;
  auto a = firstTwo->Subscribe(Record<int>(log, "a"));
  subject.OnNext(1);
  auto b = firstTwo->Subscribe(Record<int>(log, "b"));
  subject.OnNext(2);
  subject.OnNext(3);
  // Subscriber b joined after 1, and its own count of two starts there: it gets 2 and 3, while a
  // has finished at 2.
  EXPECT_EQ(log, (Log{"a1", "a2", "adone", "b2", "b3", "bdone"}));
}

}  // namespace
