#pragma once
// The observer list behind every subject: slots in subscription order, walked by
// index up to the size at the start of an emission (so a subscriber added during an
// emission waits for the next one). Removing during an emission only nulls the slot;
// the list is pruned after the outermost emission. No allocation per emission.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace Rx::detail {

template <class T>
class ObserverList {
 public:
  using Id = std::uint64_t;

  Id Add(ObserverPtr<T> observer) {
    slots_.push_back(Slot{nextId_, std::move(observer)});
    return nextId_++;
  }

  void Remove(Id id) {
    // Ids grow with the slots, so the list is sorted by id.
    auto it = std::lower_bound(slots_.begin(), slots_.end(), id, [](const Slot& s, Id value) { return s.id < value; });
    if (it == slots_.end() || it->id != id || !it->observer) return;
    // Released after the list is consistent: its destructor may re-enter.
    ObserverPtr<T> dropped = std::move(it->observer);
    if (depth_ == 0)
      slots_.erase(it);
    else
      pruneNeeded_ = true;
  }

  // Drops every observer without calling it.
  void Clear() {
    std::vector<ObserverPtr<T>> dropped;
    dropped.reserve(slots_.size());
    for (auto& slot : slots_)
      if (slot.observer) dropped.push_back(std::move(slot.observer));
    if (depth_ == 0)
      slots_.clear();
    else
      pruneNeeded_ = true;
  }

  bool Empty() const {
    return std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.observer != nullptr; });
  }

  // Calls f(observer) for each observer subscribed when the emission starts and
  // still subscribed when its turn comes.
  template <class F>
  void ForEach(F&& f) {
    const std::size_t count = slots_.size();
    ++depth_;
    DepthGuard guard{*this};
    for (std::size_t i = 0; i < count; ++i) {
      if (!slots_[i].observer) continue;
      ObserverPtr<T> observer = slots_[i].observer;  // pinned: it may unsubscribe itself
      f(*observer);
    }
  }

 private:
  struct Slot {
    Id id;
    ObserverPtr<T> observer;
  };
  struct DepthGuard {
    ObserverList& list;
    ~DepthGuard() {
      if (--list.depth_ == 0 && list.pruneNeeded_) {
        list.pruneNeeded_ = false;
        std::erase_if(list.slots_, [](const Slot& s) { return s.observer == nullptr; });
      }
    }
  };

  std::vector<Slot> slots_;
  Id nextId_ = 1;
  int depth_ = 0;
  bool pruneNeeded_ = false;
};

// The handle of one subscription: holds its source's inner state weakly, so it can
// be disposed after the source is gone.
template <class Core>
class Subscription final : public IDisposable {
 public:
  Subscription(std::weak_ptr<Core> core, typename Core::Id id) : core_(std::move(core)), id_(id) {}
  void Dispose() override {
    if (auto core = std::exchange(core_, {}).lock()) core->Unsubscribe(id_);
  }

 private:
  std::weak_ptr<Core> core_;
  typename Core::Id id_;
};

// Shared inner state of a subject-like source: the observer list plus the
// subscription bookkeeping. Owned by a shared_ptr so subscriptions can hold it weakly
// and operators can hold it strongly.
template <class T, class Derived>
class CoreBase : public IObservable<T>, public std::enable_shared_from_this<Derived> {
 public:
  using Id = typename ObserverList<T>::Id;
  using IObservable<T>::Subscribe;

  ObservablePtr<T> AsObservable() override { return this->shared_from_this(); }
  void Unsubscribe(Id id) { observers_.Remove(id); }
  bool HasObservers() const { return !observers_.Empty(); }

 protected:
  DisposablePtr AddObserver(ObserverPtr<T> observer) {
    const Id id = observers_.Add(std::move(observer));
    return std::make_shared<Subscription<Derived>>(this->weak_from_this(), id);
  }

  template <class F>
  void Emit(F&& f) {
    auto pin = this->shared_from_this();  // a handler may destroy the owner mid-emission
    observers_.ForEach(std::forward<F>(f));
  }

  // The last emission of a source that has ended: every observer is dropped after
  // it, even when a handler throws.
  template <class F>
  void EmitFinal(F&& f) {
    struct ClearGuard {
      ObserverList<T>& list;
      ~ClearGuard() { list.Clear(); }
    };
    auto pin = this->shared_from_this();
    ClearGuard guard{observers_};
    observers_.ForEach(std::forward<F>(f));
  }

  ObserverList<T> observers_;
};

}  // namespace Rx::detail
