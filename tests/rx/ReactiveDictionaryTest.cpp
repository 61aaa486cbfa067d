/*
 * Checks the insertion-ordered map first and then the reactive dictionary that reports its changes
 * as events. The map test runs one long sequence in which later expectations depend on earlier
 * edits. The event test runs each change on a freshly filled dictionary while DictionaryLog writes
 * every stream into one log, so the order of events across streams is checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "rx/OrderedDictionary.h"
#include "rx/ReactiveDictionary.h"

namespace {

using RxTest::Log;

// Collects the keys in enumeration order, so comparing the result checks order as well as content.
template <class Map>
std::vector<std::string> Keys(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedDictionaryTest, EnumeratesInInsertionOrder) {
  Rx::OrderedDictionary<std::string, int> map;
  for (const char* key : {"z", "a", "m", "b"}) map.Add(key, 1);
  map.Set("a", 2);  // replacing keeps the place
  EXPECT_TRUE(map.Remove("z"));
  map["z"] = 3;  // a removed key added again goes last
  // TryAdd reports a duplicate by its result and Add by throwing. Neither touches the held entry:
  // "m" still reads 1 further down.
  EXPECT_FALSE(map.TryAdd("m", 9));
  EXPECT_THROW(map.Add("m", 9), std::invalid_argument);
  // From z, a, m, b the removal leaves a, m, b, and the new "z" then goes behind "b".
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "m", "b", "z"}));

  int value = 0;
  EXPECT_TRUE(map.TryGetValue("a", value));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(map.TryGetValue("q", value));
  EXPECT_THROW(map.At("q"), std::out_of_range);

  auto copy = map;  // the copy has its own index
  copy.Remove("a");
  // "m" is looked up after the entry in front of it was removed, so the index must still lead to
  // the right entry.
  copy.Set("m", 7);
  EXPECT_EQ(Keys(copy), (std::vector<std::string>{"m", "b", "z"}));
  EXPECT_EQ(map.At("m"), 1);
  // Starts with a key that the copied map lacks, so anything left over from before the assignment
  // would show.
  Rx::OrderedDictionary<std::string, int> assigned{{"q", 0}};
  assigned = copy;  // copy assignment replaces entries and index
  EXPECT_EQ(Keys(assigned), (std::vector<std::string>{"m", "b", "z"}));
  EXPECT_FALSE(assigned.ContainsKey("q"));
  assigned.Set("b", 8);
  EXPECT_EQ(copy.At("b"), 1);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "m", "b", "z"}));

  auto moved = std::move(copy);
  EXPECT_EQ(moved.At("m"), 7);
  // Removing by key needs both the entries and the index to have arrived with the move.
  EXPECT_TRUE(moved.Remove("b"));
  EXPECT_EQ(Keys(moved), (std::vector<std::string>{"m", "z"}));

  // The same four pairs in another order: equality ignores the order that enumeration keeps.
  Rx::OrderedDictionary<std::string, int> sameOtherOrder{{"b", 1}, {"z", 3}, {"m", 1}, {"a", 2}};
  EXPECT_EQ(map, sameOtherOrder);
}

// The handlers capture this, so the object must stay where it was built for as long as the
// subscriptions live. Because subs is declared after log, it is destroyed first.
struct DictionaryLog {
  Log log;
  Rx::CompositeDisposable subs;
  explicit DictionaryLog(Rx::IReadOnlyReactiveDictionary<std::string, int>& d) {
    subs.Add(d.ObserveAdd()->Subscribe([this](const Rx::DictionaryAddEvent<std::string, int>& e) {
      log.push_back("add " + e.Key + "=" + std::to_string(e.Value));
    }));
    subs.Add(d.ObserveRemove()->Subscribe([this](const Rx::DictionaryRemoveEvent<std::string, int>& e) {
      log.push_back("remove " + e.Key + "=" + std::to_string(e.Value));
    }));
    subs.Add(d.ObserveReplace()->Subscribe([this](const Rx::DictionaryReplaceEvent<std::string, int>& e) {
      log.push_back("replace " + e.Key + " " + std::to_string(e.OldValue) + "->" + std::to_string(e.NewValue));
    }));
    subs.Add(d.ObserveReset()->Subscribe([this] { log.push_back("reset"); }));
    // Without an argument the count stream does not replay, so the log starts empty even for a
    // dictionary that already has entries.
    subs.Add(
        d.ObserveCountChanged()->Subscribe([this](std::size_t n) { log.push_back("count " + std::to_string(n)); }));
  }
};

TEST(ReactiveDictionaryTest, EachChangeRaisesItsEvent) {
  struct Case {
    const char* name;
    std::function<void(Rx::ReactiveDictionary<std::string, int>&)> change;
    Log events;
    std::vector<std::string> keys;
  };
  using D = Rx::ReactiveDictionary<std::string, int>;
  const std::vector<Case> cases = {
      {"add", [](D& d) { d.Add("c", 3); }, {"add c=3", "count 3"}, {"b", "a", "c"}},
      {"add existing throws, raises nothing",
       [](D& d) { EXPECT_THROW(d.Add("a", 9), std::invalid_argument); },
       {},
       {"b", "a"}},
      {"set new", [](D& d) { d.Set("c", 3); }, {"add c=3", "count 3"}, {"b", "a", "c"}},
      {"set existing", [](D& d) { d.Set("b", 5); }, {"replace b 2->5"}, {"b", "a"}},
      {"remove", [](D& d) { EXPECT_TRUE(d.Remove("b")); }, {"remove b=2", "count 1"}, {"a"}},
      {"remove missing", [](D& d) { EXPECT_FALSE(d.Remove("q")); }, {}, {"b", "a"}},
      {"clear",
       [](D& d) {
         // The second Clear finds the dictionary empty: it still raises "reset", but no count
         // event, because the count stays at 0.
         d.Clear();
         d.Clear();
       },
       {"reset", "count 0", "reset"},
       {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    D dictionary;
    dictionary.Add("b", 2);
    dictionary.Add("a", 1);
    // Subscribing after the two Adds keeps them out of the log, so it holds just the events of the
    // change under test.
    DictionaryLog events(dictionary);
    tc.change(dictionary);
    EXPECT_EQ(events.log, tc.events);
    EXPECT_EQ(Keys(dictionary), tc.keys);
  }
}

TEST(ReactiveDictionaryTest, ReadOnlyFaceLooksUpAndEnumeratesInOrder) {
  Rx::ReactiveDictionary<std::string, int> dictionary;
  dictionary.Add("x", 1);
  dictionary.Add("y", 2);
  Rx::IReadOnlyReactiveDictionary<std::string, int>& face = dictionary;
  int v = 0;
  EXPECT_TRUE(face.TryGetValue("y", v));
  EXPECT_EQ(v, 2);
  EXPECT_TRUE(face.ContainsKey("x"));
  EXPECT_EQ(face["x"], 1);
  // Unlike std::map, reading a missing key through the index operator throws and inserts nothing.
  EXPECT_THROW(face["nope"], std::out_of_range);
  std::string order;
  face.ForEach([&](const std::string& k, int) { order += k; });
  EXPECT_EQ(order, "xy");

  Log counts;
  // Passing true asks for the current count at once, which gives "2" before the removal gives "1".
  auto s = face.ObserveCountChanged(true)->Subscribe([&](std::size_t n) { counts.push_back(std::to_string(n)); });
  dictionary.Remove("x");
  EXPECT_EQ(counts, (Log{"2", "1"}));
}

}  // namespace
