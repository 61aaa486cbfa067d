#pragma once
// What Subject and AsyncSubject share. SubjectCoreBase is their inner state's life:
// one end (error or completion), Dispose (later use throws ObjectDisposedException)
// and Release (the owner was destroyed: everything after ends quietly). The derived
// core supplies OnNext, delivers its end, and Replay(observer): what a subscriber
// that comes after the end receives. SubjectHandle is the owning object over that
// shared state, which subscriptions hold weakly and operators strongly.

#include <exception>
#include <memory>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/detail/ObserverList.h"

namespace Rx::detail {

template <class T, class Derived>
class SubjectCoreBase : public CoreBase<T, Derived>, public IObserver<T> {
 public:
  using CoreBase<T, Derived>::Subscribe;

  DisposablePtr Subscribe(ObserverPtr<T> observer) override {
    ThrowIfDisposed();
    if (released_) return Disposable::Empty();
    if (!stopped_) return this->AddObserver(std::move(observer));
    static_cast<const Derived&>(*this).Replay(*observer);
    return Disposable::Empty();
  }

  void Dispose() {
    disposed_ = true;
    this->observers_.Clear();
  }

  void Release() {
    released_ = true;
    this->observers_.Clear();
  }

  bool IsDisposed() const { return disposed_; }
  bool IsStopped() const { return stopped_; }

 protected:
  void ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedException();
  }

  // Throws when disposed; false once the stream has ended or its owner is gone.
  bool IsOpen() const {
    ThrowIfDisposed();
    return !stopped_ && !released_;
  }

  // Records the end; false when the stream was already over (nothing to deliver).
  bool TryStop(std::exception_ptr error) {
    if (!IsOpen()) return false;
    stopped_ = true;
    error_ = error;
    return true;
  }

  std::exception_ptr error_;

 private:
  bool stopped_ = false;
  bool disposed_ = false;
  bool released_ = false;
};

template <class T, class Core>
class SubjectHandle : public IObservable<T>, public IObserver<T>, public IDisposable {
 public:
  SubjectHandle() : core_(std::make_shared<Core>()) {}
  SubjectHandle(const SubjectHandle&) = delete;
  SubjectHandle& operator=(const SubjectHandle&) = delete;
  ~SubjectHandle() override { core_->Release(); }

  using IObservable<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) override { return core_->Subscribe(std::move(observer)); }
  ObservablePtr<T> AsObservable() override { return core_; }
  // This subject as an observer of another source (shares the inner state).
  ObserverPtr<T> AsObserver() const { return core_; }

  void OnNext(const T& value) override { core_->OnNext(value); }
  void OnError(std::exception_ptr error) override { core_->OnError(error); }
  void OnCompleted() override { core_->OnCompleted(); }
  void Dispose() override { core_->Dispose(); }

  bool IsDisposed() const { return core_->IsDisposed(); }
  bool HasObservers() const { return core_->HasObservers(); }

 protected:
  const std::shared_ptr<Core> core_;
};

}  // namespace Rx::detail
