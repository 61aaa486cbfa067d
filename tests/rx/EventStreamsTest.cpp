/*
 * Drives the event helper with three event types, from streams created on demand through
 * completion to the loss of their owner. The count comes from a callback, so the helper reads its
 * owner's current size when a subscriber asks for it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "Recorder.h"
#include "rx/detail/EventStreams.h"

namespace {

using RxTest::Log;
using RxTest::Record;

// The helper behind both observable containers' change events.
using Streams = Rx::detail::EventStreams<int, std::size_t, Rx::Unit>;

TEST(EventStreamsTest, CompleteEndsTheMadeStreamsInOrderOnceAndLaterStreamsStartEnded) {
  std::size_t count = 7;
  Streams streams{[&] { return count; }};
  Log log;
  streams.Raise(1);  // nobody asked for the stream yet: dropped, not kept for later
  auto units = streams.Observe<Rx::Unit>()->Subscribe(Record<Rx::Unit>(log, "unit:"));
  auto ints = streams.Observe<int>()->Subscribe(Record<int>(log, "int:"));
  streams.Raise(2);
  streams.Raise(Rx::Unit{});

  streams.Complete();
  streams.Complete();
  streams.Raise(3);
  EXPECT_TRUE(streams.IsCompleted());
  // This stream is first requested after completion, so it ends at once, and the count of 7 is not
  // sent.
  auto counts = streams.ObserveCount(false)->Subscribe(Record<std::size_t>(log, "count:"));
  // Unit was subscribed first, yet int ends first: completion follows the order of the type list.
  EXPECT_EQ(log, (Log{"int:2", "unit:unit", "int:done", "unit:done", "count:done"}));
}

TEST(EventStreamsTest, CountStreamStartsWithTheCurrentCountWhileItsOwnerLives) {
  std::size_t count = 2;
  Log log;
  Rx::ObservablePtr<std::size_t> counts;
  {
    Streams streams{[&] { return count; }};
    counts = streams.ObserveCount(true);
    auto s = counts->Subscribe(Record<std::size_t>(log));
    count = 3;
    streams.Raise(count);
    auto plain = streams.ObserveCount(false)->Subscribe(Record<std::size_t>(log, "plain:"));
    s->Dispose();
  }
  auto late = counts->Subscribe(Record<std::size_t>(log, "late:"));
  // The plain stream subscribed after 3 was raised, so it logs nothing. The late subscriber calls
  // no count function, as the owner is gone.
  EXPECT_EQ(log, (Log{"2", "3", "late:done"}));
}

}  // namespace
