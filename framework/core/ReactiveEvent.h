// ReactiveEvent<T...> (one to four arguments): an event that always notifies, also with
// a value equal to the last one, and never replays: a subscriber sees only the
// notifications made after it subscribed. Hand out IReadOnlyReactiveEvent to receivers.
// The last payload is not kept: nothing reads it, and a kept callback that captures its
// sender would pin the sender (and the event) in a reference cycle.
//
//   auto closed = std::make_shared<ReactiveEvent<std::string, int>>();
//   AddUnsafe(closed->Subscribe([](const std::string& why, const int& code) { ... }));
//   closed->Notify("back", 2);
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Subject.h"

namespace Vornek::Framework::Rx {

template <class... T>
struct IReadOnlyReactiveEvent {
  static_assert(sizeof...(T) >= 1 && sizeof...(T) <= 4, "one to four arguments");
  using Action = std::function<void(const T&...)>;
  virtual ~IReadOnlyReactiveEvent() = default;
  virtual ::Rx::DisposablePtr Subscribe(Action action) = 0;
  // Only the first later notification; the subscription then ends by itself.
  virtual ::Rx::DisposablePtr SubscribeOneShot(Action action) = 0;
};

template <class... T>
class ReactiveEvent : public IReadOnlyReactiveEvent<T...>, public ::Rx::IDisposable {
 public:
  using Action = typename IReadOnlyReactiveEvent<T...>::Action;
  // The payload: the argument itself, or an entry of all of them.
  using Entry = std::conditional_t<sizeof...(T) == 1, std::tuple_element_t<0, std::tuple<T...>>, std::tuple<T...>>;

  ReactiveEvent() = default;
  // Subscribers never receive the initial value (so it is not kept either).
  explicit ReactiveEvent(T... /*initial*/) {}
  ReactiveEvent(const ReactiveEvent&) = delete;
  ReactiveEvent& operator=(const ReactiveEvent&) = delete;

  // After Dispose: delivers nothing.
  void Notify(T... args) {
    if (_subject.IsDisposed()) return;
    _subject.OnNext(Entry(std::move(args)...));
  }

  // A null action subscribes nobody; after Dispose the subscription has already ended.
  ::Rx::DisposablePtr Subscribe(Action action) override {
    if (!action || _subject.IsDisposed()) return ::Rx::Disposable::Empty();
    return _subject.Subscribe(Unpack(std::move(action)));
  }
  ::Rx::DisposablePtr SubscribeOneShot(Action action) override {
    if (!action || _subject.IsDisposed()) return ::Rx::Disposable::Empty();
    return _subject.Take(1)->Subscribe(Unpack(std::move(action)));
  }

  // Every subscription ends; later notifications deliver nothing.
  void Dispose() override { _subject.Dispose(); }

 private:
  static std::function<void(const Entry&)> Unpack(Action action) {
    if constexpr (sizeof...(T) == 1) {
      return action;
    } else {
      return [action = std::move(action)](const Entry& entry) { std::apply(action, entry); };
    }
  }

  ::Rx::Subject<Entry> _subject;
};

}  // namespace Vornek::Framework::Rx
