#pragma once
// The operators the app uses (Where, Select, Skip, Take/First, DistinctUntilChanged).
// Included by rx/Observable.h; add a new operator here as an Operator subclass (or a
// PipeOperator over its own observer) plus its IObservable member. Each operator is
// cold: every subscription to it makes one subscription to its source, and disposing
// it disposes that one.

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "rx/Observable.h"
#include "rx/detail/SameValue.h"

namespace Rx::detail {

// Base of operator observables: always owned by a shared_ptr, so it can hand out itself.
template <class T>
class Operator : public IObservable<T>, public std::enable_shared_from_this<Operator<T>> {
 public:
  using IObservable<T>::Subscribe;
  ObservablePtr<T> AsObservable() override { return this->shared_from_this(); }
};

// Forwards errors and completion unchanged; subclasses shape OnNext.
template <class In, class Out>
class ForwardingObserver : public IObserver<In> {
 public:
  explicit ForwardingObserver(ObserverPtr<Out> downstream) : downstream_(std::move(downstream)) {}
  void OnError(std::exception_ptr error) override { downstream_->OnError(error); }
  void OnCompleted() override { downstream_->OnCompleted(); }

 protected:
  ObserverPtr<Out> downstream_;
};

// An operator whose every subscription puts one Obs(downstream, args...) in front of
// its source; the operator keeps the arguments and each observer gets its own copy.
template <class In, class Out, class Obs, class... Args>
class PipeOperator final : public Operator<Out> {
 public:
  explicit PipeOperator(ObservablePtr<In> source, Args... args)
      : source_(std::move(source)), args_(std::move(args)...) {}
  using Operator<Out>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<Out> observer) override {
    auto subscribe = [&](const Args&... args) {
      return source_->Subscribe(std::make_shared<Obs>(std::move(observer), args...));
    };
    return std::apply(subscribe, args_);
  }

 private:
  ObservablePtr<In> source_;
  std::tuple<Args...> args_;
};

template <class T, class Predicate>
class WhereObserver final : public ForwardingObserver<T, T> {
 public:
  WhereObserver(ObserverPtr<T> d, const Predicate& p) : ForwardingObserver<T, T>(std::move(d)), predicate_(p) {}
  void OnNext(const T& value) override {
    if (predicate_(value)) this->downstream_->OnNext(value);
  }

 private:
  Predicate predicate_;
};

template <class T, class R, class Selector>
class SelectObserver final : public ForwardingObserver<T, R> {
 public:
  SelectObserver(ObserverPtr<R> d, const Selector& s) : ForwardingObserver<T, R>(std::move(d)), selector_(s) {}
  void OnNext(const T& value) override { this->downstream_->OnNext(selector_(value)); }

 private:
  Selector selector_;
};

template <class T>
class SkipObserver final : public ForwardingObserver<T, T> {
 public:
  SkipObserver(ObserverPtr<T> d, std::size_t n) : ForwardingObserver<T, T>(std::move(d)), remaining_(n) {}
  void OnNext(const T& value) override {
    if (remaining_ > 0) {
      --remaining_;
      return;
    }
    this->downstream_->OnNext(value);
  }

 private:
  std::size_t remaining_;
};

template <class T>
class DistinctUntilChangedObserver final : public ForwardingObserver<T, T> {
 public:
  using ForwardingObserver<T, T>::ForwardingObserver;
  void OnNext(const T& value) override {
    if (last_ && SameValue(*last_, value)) return;
    last_ = value;
    this->downstream_->OnNext(value);
  }

 private:
  std::optional<T> last_;
};

template <class T, class Predicate>
using WhereOperator = PipeOperator<T, T, WhereObserver<T, Predicate>, Predicate>;
template <class T, class R, class Selector>
using SelectOperator = PipeOperator<T, R, SelectObserver<T, R, Selector>, Selector>;
template <class T>
using SkipOperator = PipeOperator<T, T, SkipObserver<T>, std::size_t>;
template <class T>
using DistinctUntilChangedOperator = PipeOperator<T, T, DistinctUntilChangedObserver<T>>;

template <class T>
class TakeOperator final : public Operator<T> {
  class Obs final : public IObserver<T> {
   public:
    Obs(ObserverPtr<T> d, std::size_t n, std::shared_ptr<SingleAssignmentDisposable> upstream)
        : downstream_(std::move(d)), remaining_(n), upstream_(std::move(upstream)) {}
    void OnNext(const T& value) override {
      if (remaining_ == 0) return;
      if (--remaining_ > 0) {
        // Pinned: the handler may notify the source again and reach the last value,
        // which lets go of the downstream while this call is still in it.
        auto downstream = downstream_;
        downstream->OnNext(value);
        return;
      }
      // Detach before the last delivery: the handler may notify the source again.
      auto downstream = std::move(downstream_);
      upstream_->Dispose();
      downstream->OnNext(value);
      downstream->OnCompleted();
    }
    void OnError(std::exception_ptr error) override {
      if (auto downstream = Stop()) downstream->OnError(error);
    }
    void OnCompleted() override {
      if (auto downstream = Stop()) downstream->OnCompleted();
    }

   private:
    // The downstream, let go of; null once this has ended.
    ObserverPtr<T> Stop() {
      if (remaining_ == 0) return nullptr;
      remaining_ = 0;
      return std::move(downstream_);
    }

    ObserverPtr<T> downstream_;
    std::size_t remaining_;
    std::shared_ptr<SingleAssignmentDisposable> upstream_;
  };

 public:
  TakeOperator(ObservablePtr<T> source, std::size_t count) : source_(std::move(source)), count_(count) {}
  using Operator<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) override {
    if (count_ == 0) {
      observer->OnCompleted();
      return Disposable::Empty();
    }
    auto upstream = std::make_shared<SingleAssignmentDisposable>();
    upstream->SetDisposable(source_->Subscribe(std::make_shared<Obs>(std::move(observer), count_, upstream)));
    return upstream;
  }

 private:
  ObservablePtr<T> source_;
  std::size_t count_;
};

}  // namespace Rx::detail

namespace Rx {

template <class T>
template <class Predicate>
ObservablePtr<T> IObservable<T>::Where(Predicate predicate) {
  return std::make_shared<detail::WhereOperator<T, Predicate>>(AsObservable(), std::move(predicate));
}

template <class T>
template <class Selector>
ObservablePtr<std::decay_t<std::invoke_result_t<Selector&, const T&>>> IObservable<T>::Select(Selector selector) {
  using R = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
  return std::make_shared<detail::SelectOperator<T, R, Selector>>(AsObservable(), std::move(selector));
}

template <class T>
ObservablePtr<T> IObservable<T>::Skip(std::size_t count) {
  return std::make_shared<detail::SkipOperator<T>>(AsObservable(), count);
}

template <class T>
ObservablePtr<T> IObservable<T>::Take(std::size_t count) {
  return std::make_shared<detail::TakeOperator<T>>(AsObservable(), count);
}

template <class T>
ObservablePtr<T> IObservable<T>::First() {
  return Take(1);
}

template <class T>
ObservablePtr<T> IObservable<T>::DistinctUntilChanged() {
  return std::make_shared<detail::DistinctUntilChangedOperator<T>>(AsObservable());
}

}  // namespace Rx

namespace Rx::detail {

template <class T>
class CreateOperator final : public Operator<T> {
 public:
  explicit CreateOperator(std::function<DisposablePtr(ObserverPtr<T>)> subscribe) : subscribe_(std::move(subscribe)) {}
  using Operator<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) override {
    DisposablePtr d = subscribe_(std::move(observer));
    return d ? d : Disposable::Empty();
  }

 private:
  std::function<DisposablePtr(ObserverPtr<T>)> subscribe_;
};

}  // namespace Rx::detail

namespace Rx::Observable {

// An observable from a subscribe function (cold: it runs once per subscription).
template <class T>
ObservablePtr<T> Create(std::function<DisposablePtr(ObserverPtr<T>)> subscribe) {
  return std::make_shared<detail::CreateOperator<T>>(std::move(subscribe));
}

}  // namespace Rx::Observable
