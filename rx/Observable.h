#pragma once
// Observers and observables: the interfaces every reactive source implements.
//
//   auto sub = source.Subscribe([](const int& v) { ... });         // onNext only
//   auto sub = source.Where(isEven)->Select(toText)->Subscribe(show);
//   sub->Dispose();                                                  // ends it
//
// Rules the whole layer keeps (main thread only, no locks):
// - Delivery is synchronous, in subscription order. A subscriber added during a
//   delivery does not get that notification; one disposed during it is skipped.
// - A subscription lives until it is disposed or its source is: dropping the handle
//   does not end it. Subscriptions hold their source weakly.
// - An observer without an error handler rethrows the error out of OnError.
// - An exception thrown by a handler propagates out of the call that delivered it;
//   the later subscribers miss that notification.

#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Unit.h"

namespace Rx {

template <class T>
struct IObserver {
  virtual ~IObserver() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnError(std::exception_ptr error) = 0;
  virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

template <class T>
struct IObservable;

template <class T>
using ObservablePtr = std::shared_ptr<IObservable<T>>;

namespace detail {
// A value handler may take the value or nothing (handy for Unit signals).
template <class F, class T>
concept NextHandler = std::invocable<F&, const T&> || std::invocable<F&>;
template <class F>
concept ErrorHandler = std::invocable<F&, std::exception_ptr>;
template <class F>
concept CompletedHandler = std::invocable<F&>;

template <class T, class F>
std::function<void(const T&)> ToNext(F&& f) {
  if constexpr (std::invocable<F&, const T&>) {
    return std::function<void(const T&)>(std::forward<F>(f));
  } else {
    return [g = std::forward<F>(f)](const T&) mutable { g(); };
  }
}
}  // namespace detail

// An observer from callbacks. An empty onError rethrows the error. After an error
// or completion it ignores further calls.
template <class T>
class AnonymousObserver final : public IObserver<T> {
 public:
  AnonymousObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                    std::function<void()> onCompleted)
      : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

  void OnNext(const T& value) override {
    if (!stopped_ && onNext_) onNext_(value);
  }
  void OnError(std::exception_ptr error) override {
    if (stopped_) return;
    stopped_ = true;
    if (!onError_) std::rethrow_exception(error);
    onError_(error);
  }
  void OnCompleted() override {
    if (stopped_) return;
    stopped_ = true;
    if (onCompleted_) onCompleted_();
  }

 private:
  std::function<void(const T&)> onNext_;
  std::function<void(std::exception_ptr)> onError_;
  std::function<void()> onCompleted_;
  bool stopped_ = false;
};

template <class T>
ObserverPtr<T> MakeObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                            std::function<void()> onCompleted = {}) {
  return std::make_shared<AnonymousObserver<T>>(std::move(onNext), std::move(onError), std::move(onCompleted));
}

// The observable interface. Besides the one virtual Subscribe it offers the
// callback forms of Subscribe and the operators the app uses; an implementation
// that overrides Subscribe adds `using IObservable<T>::Subscribe;` to keep them.
template <class T>
struct IObservable {
  using ValueType = T;

  virtual ~IObservable() = default;
  virtual DisposablePtr Subscribe(std::shared_ptr<IObserver<T>> observer) = 0;

  // A shared handle that operators keep as their source. Subjects and properties
  // return their shared inner state, so a chain stays valid on its own; the
  // default is a non-owning handle, so such a source must outlive chains built on it.
  virtual ObservablePtr<T> AsObservable() { return ObservablePtr<T>(ObservablePtr<T>(), this); }

  template <detail::NextHandler<T> OnNext>
  DisposablePtr Subscribe(OnNext onNext) {
    return Subscribe(MakeObserver<T>(detail::ToNext<T>(std::move(onNext))));
  }
  template <detail::NextHandler<T> OnNext, detail::ErrorHandler OnError>
  DisposablePtr Subscribe(OnNext onNext, OnError onError) {
    return Subscribe(MakeObserver<T>(detail::ToNext<T>(std::move(onNext)),
                                     std::function<void(std::exception_ptr)>(std::move(onError))));
  }
  template <detail::NextHandler<T> OnNext, detail::ErrorHandler OnError, detail::CompletedHandler OnCompleted>
  DisposablePtr Subscribe(OnNext onNext, OnError onError, OnCompleted onCompleted) {
    return Subscribe(MakeObserver<T>(detail::ToNext<T>(std::move(onNext)),
                                     std::function<void(std::exception_ptr)>(std::move(onError)),
                                     std::function<void()>(std::move(onCompleted))));
  }

  // Operators (rx/Operators.h). Each subscription to the result subscribes to this source.
  template <class Predicate>
  ObservablePtr<T> Where(Predicate predicate);
  template <class Selector>
  ObservablePtr<std::decay_t<std::invoke_result_t<Selector&, const T&>>> Select(Selector selector);
  ObservablePtr<T> Skip(std::size_t count);
  // Passes the first `count` values, then completes; ends the source subscription
  // before passing the last one (so a one-shot handler is detached when it runs).
  ObservablePtr<T> Take(std::size_t count);
  // Take(1). A source that ends without a value just completes.
  ObservablePtr<T> First();
  ObservablePtr<T> DistinctUntilChanged();
};

// Free forms: Rx::Subscribe(source, onNext [, onError [, onCompleted]]).
template <class T, class... Handlers>
DisposablePtr Subscribe(IObservable<T>& source, Handlers&&... handlers) {
  return source.Subscribe(std::forward<Handlers>(handlers)...);
}
template <class Source, class... Handlers>
requires requires(Source& s) { s.AsObservable(); }
DisposablePtr Subscribe(const std::shared_ptr<Source>& source, Handlers&&... handlers) {
  return source->Subscribe(std::forward<Handlers>(handlers)...);
}

}  // namespace Rx

#include "rx/Operators.h"
