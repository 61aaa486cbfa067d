#pragma once
// ReactiveDictionary<K, V>: an insertion-ordered dictionary that publishes its
// changes. Add (and Set of a new key) raises add and count-changed; Remove raises
// remove and count-changed; Set of an existing key raises replace (even for an equal
// value) and keeps the key's place; Clear raises reset, and count-changed when it was
// not empty. Events go out after the change. Hand out IReadOnlyReactiveDictionary.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/OrderedDictionary.h"
#include "rx/Unit.h"
#include "rx/detail/EventStreams.h"

namespace Rx {

template <class K, class V>
struct DictionaryAddEvent {
  K Key;
  V Value;
  bool operator==(const DictionaryAddEvent&) const = default;
};

template <class K, class V>
struct DictionaryRemoveEvent {
  K Key;
  V Value;
  bool operator==(const DictionaryRemoveEvent&) const = default;
};

template <class K, class V>
struct DictionaryReplaceEvent {
  K Key;
  V OldValue;
  V NewValue;
  bool operator==(const DictionaryReplaceEvent&) const = default;
};

template <class K, class V>
struct IReadOnlyReactiveDictionary {
  virtual ~IReadOnlyReactiveDictionary() = default;

  virtual std::size_t Count() const = 0;
  virtual bool ContainsKey(const K& key) const = 0;
  virtual bool TryGetValue(const K& key, V& value) const = 0;
  // Throws std::out_of_range for a missing key.
  virtual const V& operator[](const K& key) const = 0;
  // Calls f for each pair in insertion order.
  virtual void ForEach(const std::function<void(const K&, const V&)>& f) const = 0;

  virtual ObservablePtr<DictionaryAddEvent<K, V>> ObserveAdd() = 0;
  // notifyCurrentCount: a new subscriber first receives the current count.
  virtual ObservablePtr<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) = 0;
  virtual ObservablePtr<DictionaryRemoveEvent<K, V>> ObserveRemove() = 0;
  virtual ObservablePtr<DictionaryReplaceEvent<K, V>> ObserveReplace() = 0;
  virtual ObservablePtr<Unit> ObserveReset() = 0;
};

template <class K, class V>
class ReactiveDictionary : public IReadOnlyReactiveDictionary<K, V>, public IDisposable {
 public:
  ReactiveDictionary() = default;
  explicit ReactiveDictionary(OrderedDictionary<K, V> items) : items_(std::move(items)) {}
  ReactiveDictionary(const ReactiveDictionary&) = delete;
  ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

  std::size_t Count() const override { return items_.Count(); }
  bool ContainsKey(const K& key) const override { return items_.ContainsKey(key); }
  bool TryGetValue(const K& key, V& value) const override { return items_.TryGetValue(key, value); }
  const V& operator[](const K& key) const override { return items_.At(key); }
  const V* Find(const K& key) const { return items_.Find(key); }
  void ForEach(const std::function<void(const K&, const V&)>& f) const override {
    for (const auto& [key, value] : items_) f(key, value);
  }
  const OrderedDictionary<K, V>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Throws std::invalid_argument when the key exists (nothing is raised then).
  void Add(const K& key, V value) {
    items_.Add(key, value);
    streams_.Raise(DictionaryAddEvent<K, V>{key, std::move(value)});
    streams_.Raise(items_.Count());
  }

  // The indexer's set: replaces in place or adds at the end.
  void Set(const K& key, V value) {
    if (V* existing = items_.Find(key)) {
      V old = std::exchange(*existing, value);
      streams_.Raise(DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
      return;
    }
    Add(key, std::move(value));
  }

  bool Remove(const K& key) {
    V* existing = items_.Find(key);
    if (!existing) return false;
    V removed = std::move(*existing);
    K removedKey = key;  // `key` may refer into the entry being erased
    items_.Remove(removedKey);
    streams_.Raise(DictionaryRemoveEvent<K, V>{std::move(removedKey), std::move(removed)});
    streams_.Raise(items_.Count());
    return true;
  }

  void Clear() {
    const std::size_t before = items_.Count();
    items_.Clear();
    streams_.Raise(Unit{});
    if (before > 0) streams_.Raise(items_.Count());
  }

  ObservablePtr<DictionaryAddEvent<K, V>> ObserveAdd() override { return streams_.template Observe<AddEvent>(); }
  ObservablePtr<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) override {
    return streams_.ObserveCount(notifyCurrentCount);
  }
  ObservablePtr<DictionaryRemoveEvent<K, V>> ObserveRemove() override {
    return streams_.template Observe<RemoveEvent>();
  }
  ObservablePtr<DictionaryReplaceEvent<K, V>> ObserveReplace() override {
    return streams_.template Observe<ReplaceEvent>();
  }
  ObservablePtr<Unit> ObserveReset() override { return streams_.template Observe<Unit>(); }

  // Completes every event stream; the dictionary itself stays usable, silently.
  void Dispose() override { streams_.Complete(); }
  bool IsDisposed() const { return streams_.IsCompleted(); }

 private:
  using AddEvent = DictionaryAddEvent<K, V>;
  using RemoveEvent = DictionaryRemoveEvent<K, V>;
  using ReplaceEvent = DictionaryReplaceEvent<K, V>;

  OrderedDictionary<K, V> items_;
  detail::EventStreams<AddEvent, std::size_t, RemoveEvent, ReplaceEvent, Unit> streams_{
      [this] { return items_.Count(); }};
};

}  // namespace Rx
