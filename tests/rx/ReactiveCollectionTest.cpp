/*
 * Applies each kind of change to a small list and compares both the events raised and the items
 * left. A recorder subscribes to all the change streams of one collection and writes them into a
 * single log, so the order between different events is checked too. Other tests look at the list
 * from inside a handler, pass bad indexes, and keep a count stream longer than its collection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "rx/ReactiveCollection.h"

namespace {

using RxTest::Log;

// Records every event of a collection as one line of text.
struct CollectionLog {
  // Declared before the subscriptions, so it is destroyed after them. The handlers capture this
  // object's address, so a recorder must stay where it was built.
  Log log;
  Rx::CompositeDisposable subs;
  explicit CollectionLog(Rx::IReadOnlyReactiveCollection<std::string>& c) {
    subs.Add(c.ObserveAdd()->Subscribe([this](const Rx::CollectionAddEvent<std::string>& e) {
      log.push_back("add " + std::to_string(e.Index) + " " + e.Value);
    }));
    subs.Add(c.ObserveRemove()->Subscribe([this](const Rx::CollectionRemoveEvent<std::string>& e) {
      log.push_back("remove " + std::to_string(e.Index) + " " + e.Value);
    }));
    subs.Add(c.ObserveReplace()->Subscribe([this](const Rx::CollectionReplaceEvent<std::string>& e) {
      log.push_back("replace " + std::to_string(e.Index) + " " + e.OldValue + "->" + e.NewValue);
    }));
    subs.Add(c.ObserveMove()->Subscribe([this](const Rx::CollectionMoveEvent<std::string>& e) {
      log.push_back("move " + std::to_string(e.OldIndex) + "->" + std::to_string(e.NewIndex) + " " + e.Value);
    }));
    subs.Add(c.ObserveReset()->Subscribe([this] { log.push_back("reset"); }));
    // Only this stream records its completion, so disposing the collection gives a single "end"
    // line and not one per stream.
    subs.Add(c.ObserveCountChanged()->Subscribe([this](std::size_t n) { log.push_back("count " + std::to_string(n)); },
                                                [](std::exception_ptr) {}, [this] { log.push_back("end"); }));
  }
};

// Copies the items into a plain vector, which can be compared with the expected list directly.
std::vector<std::string> Items(const Rx::ReactiveCollection<std::string>& c) { return {c.begin(), c.end()}; }

TEST(ReactiveCollectionTest, EachChangeRaisesItsEventWithIndexes) {
  struct Case {
    const char* name;
    std::function<void(Rx::ReactiveCollection<std::string>&)> change;
    Log events;
    std::vector<std::string> after;
  };
  using C = Rx::ReactiveCollection<std::string>;
  // Every case starts from a, b, c. Changes that alter the size report the count after the main
  // event, while move and replace report no count. Replacing an item with an equal one still
  // raises its event.
  const std::vector<Case> cases = {
      {"add", [](C& c) { c.Add("d"); }, {"add 3 d", "count 4"}, {"a", "b", "c", "d"}},
      {"insert", [](C& c) { c.Insert(1, "x"); }, {"add 1 x", "count 4"}, {"a", "x", "b", "c"}},
      {"remove", [](C& c) { EXPECT_TRUE(c.Remove("b")); }, {"remove 1 b", "count 2"}, {"a", "c"}},
      {"remove missing", [](C& c) { EXPECT_FALSE(c.Remove("z")); }, {}, {"a", "b", "c"}},
      {"removeAt", [](C& c) { c.RemoveAt(0); }, {"remove 0 a", "count 2"}, {"b", "c"}},
      {"move", [](C& c) { c.Move(0, 2); }, {"move 0->2 a"}, {"b", "c", "a"}},
      {"replace", [](C& c) { c.Set(2, "z"); }, {"replace 2 c->z"}, {"a", "b", "z"}},
      {"replace equal", [](C& c) { c.Set(0, "a"); }, {"replace 0 a->a"}, {"a", "b", "c"}},
      {"clear", [](C& c) { c.Clear(); }, {"reset", "count 0"}, {}},
      {"clear twice",
       [](C& c) {
         c.Clear();
         // The list is already empty: the reset is raised again, but the count stays 0 and is not
         // repeated.
         c.Clear();
       },
       {"reset", "count 0", "reset"},
       {}},
      {"dispose",
       [](C& c) {
         c.Dispose();
         // Disposal ends the events, not the list: the item is stored and no "add" line follows.
         c.Add("late");
       },
       {"end"},
       {"a", "b", "c", "late"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Declared before the recorder, so the recorder and its subscriptions go first when the case
    // ends.
    C collection{"a", "b", "c"};
    CollectionLog events(collection);
    tc.change(collection);
    EXPECT_EQ(events.log, tc.events);
    EXPECT_EQ(Items(collection), tc.after);
  }
}

TEST(ReactiveCollectionTest, EventsSeeTheChangedListAndBadIndexesThrow) {
  Rx::ReactiveCollection<std::string> collection;
  std::size_t countSeen = 0;
  auto s = collection.ObserveAdd()->Subscribe([&](const auto& e) {
    // The handler runs after the item is in place, so the count is already 1 and the event's index
    // finds the new value.
    countSeen = collection.Count();
    EXPECT_EQ(collection[e.Index], e.Value);
  });
  collection.Add("a");
  EXPECT_EQ(countSeen, 1u);
  EXPECT_THROW(collection.RemoveAt(3), std::out_of_range);
  // With one item the end position is 1, so 2 would leave a gap.
  EXPECT_THROW(collection.Insert(2, "x"), std::out_of_range);
  EXPECT_THROW(collection.Move(0, 1), std::out_of_range);
  // The three failed calls left the list as it was.
  EXPECT_EQ(collection.Count(), 1u);
}

TEST(ReactiveCollectionTest, CountChangedCanStartWithTheCurrentCount) {
  Log log;
  Rx::ObservablePtr<std::size_t> counts;
  {
    Rx::ReactiveCollection<int> collection{1, 2};
    // Passing true makes a subscriber start with the current count, 2, before the 3 caused by the
    // next Add.
    counts = collection.ObserveCountChanged(true);
    auto s = counts->Subscribe([&](std::size_t n) { log.push_back(std::to_string(n)); });
    collection.Add(3);
    s->Dispose();
  }
  // The stream outlived its collection: subscribing now gets an ended stream.
  auto late = counts->Subscribe([&](std::size_t) { log.push_back("late"); }, [](std::exception_ptr) {},
                                [&] { log.push_back("ended"); });
  EXPECT_EQ(log, (Log{"2", "3", "ended"}));
}

}  // namespace
