/*
 * Exercises a subject that holds back its values until it completes, then hands the last one to
 * current and later subscribers alike. The tests settle it by completion, by error or by disposal,
 * and compare one shared text log, so the order between subscribers is checked as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "rx/AsyncSubject.h"

namespace {

using RxTest::Log;
using RxTest::Record;

TEST(AsyncSubjectTest, PublishesLastValueAndCompletionToEarlyAndLateSubscribers) {
  Rx::AsyncSubject<int> subject;
  Log log;
  auto early = subject.Subscribe(Record<int>(log, "early:"));
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_TRUE(log.empty());  // nothing before completion
  subject.OnCompleted();
  subject.OnNext(3);  // settled: ignored
  subject.OnError(RxTest::Boom());
  auto late = subject.Subscribe(Record<int>(log, "late:"));
  // Value 1 never appears because 2 replaced it before completion, and 3 came too late to replace
  // 2.
  EXPECT_EQ(log, (Log{"early:2", "early:done", "late:2", "late:done"}));
  EXPECT_EQ(subject.Value(), 2);
}

TEST(AsyncSubjectTest, ErrorIsReplayedAndWinsOverLaterOutcomes) {
  Rx::AsyncSubject<int> subject;
  Log log;
  auto early = subject.Subscribe(Record<int>(log, "early:"));
  subject.OnNext(1);
  subject.OnError(RxTest::Boom());
  subject.OnCompleted();
  auto late = subject.Subscribe(Record<int>(log, "late:"));
  // The value 1 received before the error is dropped: subscribers see the error alone.
  EXPECT_EQ(log, (Log{"early:error:boom", "late:error:boom"}));
  EXPECT_THROW(subject.Value(), std::runtime_error);
  EXPECT_TRUE(subject.HasError());
}

TEST(AsyncSubjectTest, CompletionWithoutValueAndLateSubscriberWithoutErrorHandler) {
  Rx::AsyncSubject<int> empty;
  Log log;
  empty.OnCompleted();
  auto s = empty.Subscribe(Record<int>(log));
  EXPECT_EQ(log, (Log{"done"}));
  EXPECT_FALSE(empty.HasValue());
  // Completing without a value is not an error for subscribers, but there is nothing to read.
  EXPECT_THROW(empty.Value(), std::logic_error);

  Rx::AsyncSubject<int> failed;
  failed.OnError(RxTest::Boom());
  EXPECT_THROW(failed.Subscribe([](int) {}), std::runtime_error);  // unhandled error rethrows
}

TEST(AsyncSubjectTest, DisposedSubjectRefusesUseAndDestroyedOneIsSafe) {
  Rx::AsyncSubject<int> subject;
  Log log;
  auto s = subject.Subscribe(Record<int>(log));
  subject.Dispose();
  EXPECT_THROW(subject.OnCompleted(), Rx::ObjectDisposedException);
  EXPECT_TRUE(log.empty());

  Rx::DisposablePtr sub;
  {
    Rx::AsyncSubject<int> shortLived;
    sub = shortLived.Subscribe(Record<int>(log));
  }
  // The handle outlives its subject, and disposing it must not reach into the destroyed object.
  sub->Dispose();
  EXPECT_TRUE(log.empty());
}

}  // namespace
