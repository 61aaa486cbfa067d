#pragma once
// ReactiveProperty<T>: a value cell that publishes. A new subscriber receives the
// current value at once; SetValue notifies only on change (operator==, when T has
// one; always when it has not; a NaN equals a NaN); SetValueAndForceNotify always notifies.
// After Dispose: subscribers got OnCompleted, SetValue still stores but delivers
// nothing, and a new subscriber gets OnCompleted and an ended subscription.
// ReadOnlyReactiveProperty<T> mirrors a source observable as such a cell.
// Hand out IReadOnlyReactiveProperty<T> to code that may listen but not set.
// A collection value (a list, a map) is held once, shared with the deliveries that read it:
// a set moves it in and a new subscriber reads it in place, so neither copies it.

#include <concepts>
#include <exception>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/detail/ObserverList.h"
#include "rx/detail/SameValue.h"

namespace Rx {

template <class T>
struct IReadOnlyReactiveProperty : IObservable<T> {
  using IObservable<T>::Subscribe;
  virtual const T& Value() const = 0;
};

namespace detail {

template <class T>
struct IsString : std::false_type {};
template <class C, class Tr, class A>
struct IsString<std::basic_string<C, Tr, A>> : std::true_type {};

// Values that are costly to copy: held behind a shared pointer, so a delivery pins the
// value it reads (a handler may set the next one meanwhile) without copying it.
template <class T>
inline constexpr bool kSharedValue = std::ranges::range<T> && !std::is_trivially_copyable_v<T> && !IsString<T>::value;

template <class T>
class PropertyCore final : public CoreBase<T, PropertyCore<T>> {
 public:
  explicit PropertyCore(T value) : value_(Hold(std::move(value))) {}
  using CoreBase<T, PropertyCore<T>>::Subscribe;

  DisposablePtr Subscribe(ObserverPtr<T> observer) override {
    if (disposed_) {
      observer->OnCompleted();
      return Disposable::Empty();
    }
    if (stopped_) {
      if (error_) {
        observer->OnError(error_);
      } else {
        observer->OnNext(Value());
        observer->OnCompleted();
      }
      return Disposable::Empty();
    }
    DisposablePtr subscription = this->AddObserver(observer);
    try {
      const Held current = value_;  // the handler may set a new value while it reads this one
      observer->OnNext(Read(current));
    } catch (...) {
      subscription->Dispose();
      throw;
    }
    return subscription;
  }

  const T& Value() const { return Read(value_); }

  // Delivers the value it set, not the field: a handler that sets a new value starts a
  // nested delivery, and the outer one goes on with the value it began with.
  void Set(T value, bool force) {
    if (!force && SameValue(Value(), value)) return;
    if constexpr (kSharedValue<T>) {
      // In place unless a delivery still reads the current value (a set from a handler).
      if (value_.use_count() == 1)
        *value_ = std::move(value);
      else
        value_ = Hold(std::move(value));
      if (disposed_ || stopped_) return;
      const Held delivered = value_;
      this->Emit([&](IObserver<T>& o) { o.OnNext(*delivered); });
    } else {
      value_ = value;
      if (disposed_ || stopped_) return;
      this->Emit([&](IObserver<T>& o) { o.OnNext(value); });
    }
  }

  void Complete() {
    if (disposed_ || stopped_) return;
    stopped_ = true;
    this->EmitFinal([](IObserver<T>& o) { o.OnCompleted(); });
  }

  void Error(std::exception_ptr error) {
    if (disposed_ || stopped_) return;
    stopped_ = true;
    error_ = error;
    this->EmitFinal([&](IObserver<T>& o) { o.OnError(error); });
  }

  // notify: tell the subscribers (Dispose); silent when the owner is destroyed.
  void Dispose(bool notify) {
    if (disposed_) return;
    disposed_ = true;
    if (notify && !stopped_)
      this->EmitFinal([](IObserver<T>& o) { o.OnCompleted(); });
    else
      this->observers_.Clear();
  }

  bool IsDisposed() const { return disposed_; }

 private:
  using Held = std::conditional_t<kSharedValue<T>, std::shared_ptr<T>, T>;
  static Held Hold(T value) {
    if constexpr (kSharedValue<T>)
      return std::make_shared<T>(std::move(value));
    else
      return value;
  }
  static const T& Read(const Held& held) {
    if constexpr (kSharedValue<T>)
      return *held;
    else
      return held;
  }

  Held value_;
  std::exception_ptr error_;
  bool stopped_ = false;
  bool disposed_ = false;
};

// The handle over a PropertyCore that ReactiveProperty and ReadOnlyReactiveProperty
// share; each ends the core quietly in its own destructor.
template <class T>
class PropertyHandle : public IReadOnlyReactiveProperty<T>, public IDisposable {
 public:
  PropertyHandle(const PropertyHandle&) = delete;
  PropertyHandle& operator=(const PropertyHandle&) = delete;

  using IReadOnlyReactiveProperty<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) override { return core_->Subscribe(std::move(observer)); }
  ObservablePtr<T> AsObservable() override { return core_; }
  const T& Value() const override { return core_->Value(); }

  bool IsDisposed() const { return core_->IsDisposed(); }
  bool HasObservers() const { return core_->HasObservers(); }

 protected:
  explicit PropertyHandle(T initialValue) : core_(std::make_shared<PropertyCore<T>>(std::move(initialValue))) {}
  ~PropertyHandle() override = default;

  const std::shared_ptr<PropertyCore<T>> core_;
};

}  // namespace detail

template <class T>
class ReactiveProperty : public detail::PropertyHandle<T> {
 public:
  ReactiveProperty() : detail::PropertyHandle<T>(T{}) {}
  explicit ReactiveProperty(T initialValue) : detail::PropertyHandle<T>(std::move(initialValue)) {}
  ~ReactiveProperty() override { this->core_->Dispose(false); }

  void SetValue(T value) { this->core_->Set(std::move(value), false); }
  void SetValueAndForceNotify(T value) { this->core_->Set(std::move(value), true); }

  void Dispose() override { this->core_->Dispose(true); }
};

// A read-only cell that follows a source: holds its latest value (distinct by
// default), replays it to new subscribers, and passes on the source's end.
template <class T>
class ReadOnlyReactiveProperty : public detail::PropertyHandle<T> {
 public:
  explicit ReadOnlyReactiveProperty(IObservable<T>& source, T initialValue = T{}, bool distinctUntilChanged = true)
      : detail::PropertyHandle<T>(std::move(initialValue)) {
    std::weak_ptr<detail::PropertyCore<T>> weak = this->core_;
    const bool force = !distinctUntilChanged;
    sourceSubscription_ = source.Subscribe(MakeObserver<T>(
        [weak, force](const T& v) {
          if (auto core = weak.lock()) core->Set(v, force);
        },
        [weak](std::exception_ptr e) {
          if (auto core = weak.lock()) core->Error(e);
        },
        [weak] {
          if (auto core = weak.lock()) core->Complete();
        }));
  }
  ~ReadOnlyReactiveProperty() override {
    sourceSubscription_->Dispose();
    this->core_->Dispose(false);
  }

  void Dispose() override {
    sourceSubscription_->Dispose();
    this->core_->Dispose(true);
  }

 private:
  DisposablePtr sourceSubscription_;
};

}  // namespace Rx
