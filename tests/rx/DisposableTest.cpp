/*
 * Pins down when disposables run their actions: once, on removal, on replacement, or at once when
 * handed to a holder that is already disposed. Each action bumps a counter, so a missed or
 * repeated disposal shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rx/AddTo.h"
#include "rx/Disposable.h"

namespace {

TEST(DisposableTest, CreateRunsItsActionOnceOnTheFirstDispose) {
  int runs = 0;
  auto d = Rx::Disposable::Create([&] { ++runs; });
  d->Dispose();
  d->Dispose();
  EXPECT_EQ(runs, 1);
  Rx::Disposable::Create(nullptr)->Dispose();  // an empty action is allowed
  Rx::Disposable::Empty()->Dispose();
}

TEST(DisposableTest, CompositeDisposesItemsAndLaterAdditions) {
  int a = 0, b = 0, late = 0;
  Rx::CompositeDisposable bag;
  bag.Add(Rx::Disposable::Create([&] { ++a; }));
  auto second = Rx::Disposable::Create([&] { ++b; });
  Rx::AddTo(second, bag);
  bag.Add(nullptr);
  // The null entry is ignored, so only the two real items count.
  EXPECT_EQ(bag.Count(), 2u);

  EXPECT_TRUE(bag.Remove(second));  // removing disposes the item
  // The item has already left the bag, so the second removal reports false and b stays at 1.
  EXPECT_FALSE(bag.Remove(second));
  EXPECT_EQ(b, 1);

  bag.Dispose();
  EXPECT_TRUE(bag.IsDisposed());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(bag.Count(), 0u);

  // A disposed bag keeps nothing: the new item is disposed during Add and the count stays 0.
  bag.Add(Rx::Disposable::Create([&] { ++late; }));
  EXPECT_EQ(late, 1);
  EXPECT_EQ(bag.Count(), 0u);
}

TEST(DisposableTest, CompositeClearDisposesButStaysUsable) {
  int runs = 0;
  Rx::CompositeDisposable bag;
  bag.Add(Rx::Disposable::Create([&] { ++runs; }));
  bag.Clear();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(bag.IsDisposed());
  bag.Add(Rx::Disposable::Create([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(bag.Count(), 1u);
  bag.Dispose();
  EXPECT_EQ(runs, 2);
}

TEST(DisposableTest, CompositeDisposesEveryItemWhenOneThrows) {
  int runs = 0;
  Rx::CompositeDisposable bag;
  bag.Add(Rx::Disposable::Create([] { throw std::runtime_error("first"); }));
  // Added after the throwing item, so its counter shows that disposal carried on past the
  // exception before rethrowing it.
  bag.Add(Rx::Disposable::Create([&] { ++runs; }));
  EXPECT_THROW(bag.Dispose(), std::runtime_error);
  EXPECT_EQ(runs, 1);
}

TEST(DisposableTest, ItemDisposalThatTouchesTheBagIsSafe) {
  Rx::CompositeDisposable bag;
  int late = 0;
  // The action adds to the bag while the bag is being disposed. The new item must be disposed too,
  // without disturbing the walk over the items.
  bag.Add(Rx::Disposable::Create([&] { bag.Add(Rx::Disposable::Create([&] { ++late; })); }));
  bag.Dispose();
  EXPECT_EQ(late, 1);
}

TEST(DisposableTest, SerialAndSingleAssignmentDisposeWhatTheyHold) {
  int first = 0, second = 0, afterDispose = 0;
  Rx::SerialDisposable serial;
  serial.SetDisposable(Rx::Disposable::Create([&] { ++first; }));
  serial.SetDisposable(Rx::Disposable::Create([&] { ++second; }));
  // Setting the second item disposed the first.
  EXPECT_EQ(first, 1);
  serial.Dispose();
  EXPECT_EQ(second, 1);
  serial.SetDisposable(Rx::Disposable::Create([&] { ++afterDispose; }));
  EXPECT_EQ(afterDispose, 1);

  int single = 0;
  Rx::SingleAssignmentDisposable once;
  once.Dispose();
  once.SetDisposable(Rx::Disposable::Create([&] { ++single; }));  // set after dispose: disposed at once
  EXPECT_EQ(single, 1);
}

}  // namespace
