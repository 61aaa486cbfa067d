#pragma once
// ReactiveCollection<T>: a list that publishes its changes. Add/Insert raise an add
// event (with the new item's index), Remove/RemoveAt a remove event, Set (the indexer's
// set) a replace event, Move a move event, Clear a reset; Add/Insert/Remove also raise
// count-changed, and Clear does when the list was not empty. Events go out after the
// list has changed. Hand out IReadOnlyReactiveCollection<T> to listeners.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Unit.h"
#include "rx/detail/EventStreams.h"

namespace Rx {

template <class T>
struct CollectionAddEvent {
  std::size_t Index;
  T Value;
  bool operator==(const CollectionAddEvent&) const = default;
};

template <class T>
struct CollectionRemoveEvent {
  std::size_t Index;
  T Value;
  bool operator==(const CollectionRemoveEvent&) const = default;
};

template <class T>
struct CollectionMoveEvent {
  std::size_t OldIndex;
  std::size_t NewIndex;
  T Value;
  bool operator==(const CollectionMoveEvent&) const = default;
};

template <class T>
struct CollectionReplaceEvent {
  std::size_t Index;
  T OldValue;
  T NewValue;
  bool operator==(const CollectionReplaceEvent&) const = default;
};

template <class T>
struct IReadOnlyReactiveCollection {
  virtual ~IReadOnlyReactiveCollection() = default;

  virtual std::size_t Count() const = 0;
  virtual const T& operator[](std::size_t index) const = 0;
  // Calls f for each item in order (how views that cannot index enumerate).
  virtual void ForEach(const std::function<void(const T&)>& f) const = 0;

  virtual ObservablePtr<CollectionAddEvent<T>> ObserveAdd() = 0;
  // notifyCurrentCount: a new subscriber first receives the current count.
  virtual ObservablePtr<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) = 0;
  virtual ObservablePtr<CollectionMoveEvent<T>> ObserveMove() = 0;
  virtual ObservablePtr<CollectionRemoveEvent<T>> ObserveRemove() = 0;
  virtual ObservablePtr<CollectionReplaceEvent<T>> ObserveReplace() = 0;
  virtual ObservablePtr<Unit> ObserveReset() = 0;
};

template <class T>
class ReactiveCollection : public IReadOnlyReactiveCollection<T>, public IDisposable {
 public:
  ReactiveCollection() = default;
  explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}
  ReactiveCollection(std::initializer_list<T> items) : items_(items) {}
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;

  std::size_t Count() const override { return items_.size(); }
  const T& operator[](std::size_t index) const override { return items_.at(index); }
  void ForEach(const std::function<void(const T&)>& f) const override {
    for (const T& item : items_) f(item);
  }
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  std::ptrdiff_t IndexOf(const T& item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : it - items_.begin();
  }

  void Add(T item) { Insert(items_.size(), std::move(item)); }

  void Insert(std::size_t index, T item) {
    if (index > items_.size()) throw std::out_of_range("ReactiveCollection::Insert: index out of range");
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    streams_.Raise(CollectionAddEvent<T>{index, std::move(item)});
    streams_.Raise(items_.size());
  }

  // Removes the first item equal to `item`; false when there is none.
  bool Remove(const T& item) {
    const std::ptrdiff_t index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(static_cast<std::size_t>(index));
    return true;
  }

  void RemoveAt(std::size_t index) {
    if (index >= items_.size()) throw std::out_of_range("ReactiveCollection::RemoveAt: index out of range");
    T removed = std::move(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    streams_.Raise(CollectionRemoveEvent<T>{index, std::move(removed)});
    streams_.Raise(items_.size());
  }

  void Move(std::size_t oldIndex, std::size_t newIndex) {
    if (oldIndex >= items_.size() || newIndex >= items_.size())
      throw std::out_of_range("ReactiveCollection::Move: index out of range");
    T item = std::move(items_[oldIndex]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
    streams_.Raise(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(item)});
  }

  // The indexer's set: raises replace even when the value is equal.
  void Set(std::size_t index, T item) {
    if (index >= items_.size()) throw std::out_of_range("ReactiveCollection::Set: index out of range");
    T old = std::exchange(items_[index], item);
    streams_.Raise(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
  }

  void Clear() {
    const std::size_t before = items_.size();
    items_.clear();
    streams_.Raise(Unit{});
    if (before > 0) streams_.Raise(items_.size());
  }

  ObservablePtr<CollectionAddEvent<T>> ObserveAdd() override { return streams_.template Observe<AddEvent>(); }
  ObservablePtr<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) override {
    return streams_.ObserveCount(notifyCurrentCount);
  }
  ObservablePtr<CollectionMoveEvent<T>> ObserveMove() override { return streams_.template Observe<MoveEvent>(); }
  ObservablePtr<CollectionRemoveEvent<T>> ObserveRemove() override { return streams_.template Observe<RemoveEvent>(); }
  ObservablePtr<CollectionReplaceEvent<T>> ObserveReplace() override {
    return streams_.template Observe<ReplaceEvent>();
  }
  ObservablePtr<Unit> ObserveReset() override { return streams_.template Observe<Unit>(); }

  // Completes every event stream; the list itself stays usable, silently.
  void Dispose() override { streams_.Complete(); }
  bool IsDisposed() const { return streams_.IsCompleted(); }

 private:
  using AddEvent = CollectionAddEvent<T>;
  using MoveEvent = CollectionMoveEvent<T>;
  using RemoveEvent = CollectionRemoveEvent<T>;
  using ReplaceEvent = CollectionReplaceEvent<T>;

  std::vector<T> items_;
  detail::EventStreams<AddEvent, std::size_t, MoveEvent, RemoveEvent, ReplaceEvent, Unit> streams_{
      [this] { return items_.size(); }};
};

}  // namespace Rx
