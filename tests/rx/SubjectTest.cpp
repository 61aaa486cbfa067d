/*
 * Checks how a Subject hands values to its subscribers: at once, in subscription order, and
 * without replaying old values. Many tests change the subject from inside a handler by disposing,
 * subscribing, notifying again, throwing or destroying it, and then compare the exact order of the
 * log. The rest cover the ways a subject can end, and what subscribers and later calls see
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "rx/Subject.h"

namespace {

using RxTest::Log;
using RxTest::Record;

TEST(SubjectTest, DeliversSynchronouslyInSubscriptionOrder) {
  Rx::Subject<int> subject;
  Log log;
  auto a = subject.Subscribe(Record<int>(log, "a"));
  auto b = subject.Subscribe(Record<int>(log, "b"));
  auto c = Rx::Subscribe(subject, [&](int v) { log.push_back("c" + std::to_string(v)); });
  subject.OnNext(1);
  subject.OnNext(1);  // equal values are delivered again
  EXPECT_EQ(log, (Log{"a1", "b1", "c1", "a1", "b1", "c1"}));
  EXPECT_TRUE(subject.HasObservers());
}

TEST(SubjectTest, NoReplayForLateSubscribers) {
  Rx::Subject<int> subject;
  Log log;
  subject.OnNext(1);
  auto s = subject.Subscribe(Record<int>(log));
  subject.OnNext(2);
  EXPECT_EQ(log, (Log{"2"}));
}

TEST(SubjectTest, SubscriberDisposedDuringDeliveryIsSkipped) {
  struct Case {
    const char* name;
    int disposer;  // index of the subscriber that disposes
    int disposed;  // index of the subscription it disposes
    Log expected;  // for two notifications
  };
  // A disposal takes effect at once for a subscriber not yet reached. When a disposes c during 1,
  // "c1" is already missing; when c disposes a, "a1" has been delivered and the loss shows from 2
  // on.
  const std::vector<Case> cases = {
      {"self", 0, 0, {"a1", "b1", "c1", "b2", "c2"}},
      {"an earlier one disposes a later one", 0, 2, {"a1", "b1", "a2", "b2"}},
      {"a later one disposes an earlier one", 2, 0, {"a1", "b1", "c1", "b2", "c2"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Rx::Subject<int> subject;
    Log log;
    // Sized before the first subscription, because the handlers reach into it by reference and
    // index.
    std::vector<Rx::DisposablePtr> subs(3);
    for (int i = 0; i < 3; ++i) {
      const std::string name(1, static_cast<char>('a' + i));
      // The index and the name are captured by value since both end with the loop pass; the rest
      // outlives the deliveries.
      subs[i] = subject.Subscribe([&, i, name](int v) {
        log.push_back(name + std::to_string(v));
        if (i == tc.disposer && v == 1) subs[tc.disposed]->Dispose();
      });
    }
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, tc.expected);
  }
}

TEST(SubjectTest, SubscriberAddedDuringDeliveryWaitsForTheNextNotification) {
  Rx::Subject<int> subject;
  Log log;
  Rx::DisposablePtr late;
  auto a = subject.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    // The check for an empty handle makes this happen once, during value 1. The new subscriber
    // misses that value and first appears with "late2".
    if (!late) late = subject.Subscribe(Record<int>(log, "late"));
  });
  auto b = subject.Subscribe(Record<int>(log, "b"));
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(log, (Log{"a1", "b1", "a2", "b2", "late2"}));
}

TEST(SubjectTest, NotifyFromInsideAHandlerCompletesBeforeTheOuterContinues) {
  Rx::Subject<int> subject;
  Log log;
  auto a = subject.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    // Without the check on 1, the nested notification would call this handler again without end.
    if (v == 1) subject.OnNext(2);
  });
  auto b = subject.Subscribe(Record<int>(log, "b"));
  subject.OnNext(1);
  // The nested 2 reaches a and b before the outer delivery hands 1 to b, so b sees the values in
  // the order 2, 1.
  EXPECT_EQ(log, (Log{"a1", "a2", "b2", "b1"}));
}

TEST(SubjectTest, UnsubscribingDuringNestedDeliveryPrunesAfterTheOutermost) {
  Rx::Subject<int> subject;
  Log log;
  std::vector<Rx::DisposablePtr> subs(4);
  for (int i = 0; i < 4; ++i) {
    subs[i] = subject.Subscribe([&, i](int v) {
      log.push_back(std::to_string(i) + ":" + std::to_string(v));
      if (i == 0 && v == 1) {
        subject.OnNext(2);
        // The nested delivery is over, but the outer one still has subscribers 1, 2 and 3 ahead of
        // it. It must skip the two disposed here and still find 2.
        subs[1]->Dispose();
        subs[3]->Dispose();
      }
    });
  }
  subject.OnNext(1);
  subject.OnNext(3);
  // The nested 2 reaches all four, since nothing is disposed yet. The outer 1 goes on to
  // subscriber 2 alone, and 3 then reaches the two that are left.
  EXPECT_EQ(log, (Log{"0:1", "0:2", "1:2", "2:2", "3:2", "2:1", "0:3", "2:3"}));
  subs[0]->Dispose();
  subs[2]->Dispose();
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, HandlerExceptionPropagatesAndLaterSubscribersMissIt) {
  Rx::Subject<int> subject;
  Log log;
  auto a = subject.Subscribe([&](int v) {
    if (v == 1) throw std::runtime_error("handler");
    log.push_back("a" + std::to_string(v));
  });
  auto b = subject.Subscribe(Record<int>(log, "b"));
  // The exception leaves through OnNext before b is reached, so b never gets 1. The subject must
  // still finish its bookkeeping, or the next delivery would suffer.
  EXPECT_THROW(subject.OnNext(1), std::runtime_error);
  subject.OnNext(2);  // still usable afterwards
  EXPECT_EQ(log, (Log{"a2", "b2"}));
}

TEST(SubjectTest, ErrorWithoutHandlerRethrowsFromOnError) {
  Rx::Subject<int> subject;
  // Gives a value handler and no error handler, so an error has nowhere to go but back to the
  // caller of OnError. The subject has ended all the same.
  auto s = subject.Subscribe([](int) {});
  EXPECT_THROW(subject.OnError(RxTest::Boom()), std::runtime_error);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, EndIsDeliveredOnceAndReplayedToLateSubscribers) {
  struct Case {
    const char* name;
    bool error;
    Log expected;
  };
  for (const auto& tc : std::vector<Case>{{"completed", false, {"1", "done", "late:done"}},
                                          {"error", true, {"1", "error:boom", "late:error:boom"}}}) {
    SCOPED_TRACE(tc.name);
    Rx::Subject<int> subject;
    Log log;
    auto s = subject.Subscribe(Record<int>(log));
    subject.OnNext(1);
    if (tc.error)
      subject.OnError(RxTest::Boom());
    else
      subject.OnCompleted();
    subject.OnNext(2);
    // Once ended, a subject ignores further values and a second end, so after an error no "done"
    // follows. A late subscriber gets the stored end and not the earlier value.
    subject.OnCompleted();
    auto late = subject.Subscribe(Record<int>(log, "late:"));
    EXPECT_EQ(log, tc.expected);
    late->Dispose();
    s->Dispose();
  }
}

TEST(SubjectTest, DisposeDropsSubscribersSilentlyAndLaterUseThrows) {
  Rx::Subject<int> subject;
  Log log;
  auto s = subject.Subscribe(Record<int>(log));
  // Unlike OnCompleted, this sends no "done". Afterwards OnNext and Subscribe throw instead of
  // being ignored.
  subject.Dispose();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(subject.HasObservers());
  EXPECT_THROW(subject.OnNext(1), Rx::ObjectDisposedException);
  EXPECT_THROW(subject.Subscribe(Record<int>(log)), Rx::ObjectDisposedException);
  s->Dispose();  // still safe
  EXPECT_TRUE(log.empty());
}

TEST(SubjectTest, SubscriptionOutlivingItsSourceIsSafeToDispose) {
  Log log;
  Rx::DisposablePtr sub;
  Rx::ObservablePtr<int> kept;
  {
    auto subject = std::make_unique<Rx::Subject<int>>();
    sub = subject->Subscribe(Record<int>(log));
    // The stream is kept beyond the life of the subject, so it must not depend on the subject
    // still being there.
    kept = subject->AsObservable();
  }
  sub->Dispose();
  auto again = kept->Subscribe(Record<int>(log));  // a stream of a destroyed subject has ended
  again->Dispose();
  // Destruction is silent here: neither the old subscriber nor the new one records a "done".
  EXPECT_TRUE(log.empty());
}

TEST(SubjectTest, HandlerDestroyingTheSubjectMidDeliveryIsSafe) {
  auto subject = std::make_unique<Rx::Subject<int>>();
  Log log;
  auto a = subject->Subscribe([&](int) {
    log.push_back("a");
    // Destroys the subject while its own OnNext is still running, so the delivery must not touch
    // the subject after this handler returns. Subscriber b gets neither the value nor an end.
    subject.reset();
  });
  auto b = subject->Subscribe(Record<int>(log, "b"));
  subject->OnNext(1);
  EXPECT_EQ(log, (Log{"a"}));
  a->Dispose();
  b->Dispose();
}

TEST(SubjectTest, ChainedSubjectForwardsAsAnObserver) {
  Rx::Subject<int> source;
  Rx::Subject<int> relay;
  Log log;
  // The relay acts as an ordinary observer of the source, so the end is passed on as well as the
  // values.
  auto link = source.Subscribe(relay.AsObserver());
  auto s = relay.Subscribe(Record<int>(log));
  source.OnNext(7);
  source.OnCompleted();
  EXPECT_EQ(log, (Log{"7", "done"}));
}

}  // namespace
