#pragma once
// The change events of an observable container (ReactiveCollection, ReactiveDictionary):
// one Subject per event type, told apart by type, made on first use because most
// containers are never observed for most events. Complete() ends every stream once;
// a stream first asked for after that starts ended. The std::size_t stream is the
// count-changed one.

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

namespace Rx::detail {

template <class... Events>
class EventStreams {
 public:
  // count reads the owner's current count (for ObserveCount(true)).
  explicit EventStreams(std::function<std::size_t()> count) : count_(std::move(count)) {}
  EventStreams(const EventStreams&) = delete;
  EventStreams& operator=(const EventStreams&) = delete;
  // Torn down as separate members would be (last declared first): a subscriber's
  // teardown sees the same order.
  ~EventStreams() { TearDown(std::index_sequence_for<Events...>{}); }

  template <class E>
  ObservablePtr<E> Observe() {
    SubjectSlot<E>& slot = std::get<SubjectSlot<E>>(slots_);
    if (!slot) {
      slot = std::make_unique<Subject<E>>();
      if (completed_) slot->OnCompleted();
    }
    return slot->AsObservable();
  }

  // notifyCurrentCount: a new subscriber first receives the current count.
  ObservablePtr<std::size_t> ObserveCount(bool notifyCurrentCount) {
    ObservablePtr<std::size_t> changes = Observe<std::size_t>();
    if (!notifyCurrentCount) return changes;
    if (!self_) self_ = std::make_shared<const EventStreams*>(this);
    std::weak_ptr<const EventStreams* const> self = self_;
    return Observable::Create<std::size_t>([self, changes](ObserverPtr<std::size_t> observer) {
      auto alive = self.lock();
      if (!alive) {  // the container is gone: an ended stream
        observer->OnCompleted();
        return Disposable::Empty();
      }
      observer->OnNext((*alive)->count_());
      return changes->Subscribe(std::move(observer));
    });
  }

  // Nothing to do when nobody ever asked for this stream.
  template <class E>
  void Raise(const E& e) {
    if (SubjectSlot<E>& slot = std::get<SubjectSlot<E>>(slots_)) slot->OnNext(e);
  }

  // Completes the streams made so far, in the order of Events.
  void Complete() {
    if (completed_) return;
    completed_ = true;
    std::apply([](auto&... slot) { (CompleteSlot(slot), ...); }, slots_);
  }
  bool IsCompleted() const { return completed_; }

 private:
  template <class E>
  using SubjectSlot = std::unique_ptr<Subject<E>>;

  template <class E>
  static void CompleteSlot(SubjectSlot<E>& slot) {
    if (slot) slot->OnCompleted();
  }

  template <std::size_t... I>
  void TearDown(std::index_sequence<I...>) {
    self_.reset();
    (std::get<sizeof...(Events) - 1 - I>(slots_).reset(), ...);
  }

  std::function<std::size_t()> count_;
  std::tuple<SubjectSlot<Events>...> slots_;
  bool completed_ = false;
  // Lets a stored count stream find out whether the container still exists.
  std::shared_ptr<const EventStreams*> self_;
};

}  // namespace Rx::detail
