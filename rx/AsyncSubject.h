#pragma once
// AsyncSubject<T>: the outcome of a one-shot operation. It keeps the last OnNext value
// and publishes it, then completion, when it completes; an error is published as is.
// Subscribers that come after the outcome receive it at once (replay). Dispose drops
// the subscribers without calling them; using a disposed one throws
// ObjectDisposedException. Destroying it drops its subscribers silently.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/detail/SubjectBase.h"

namespace Rx {

namespace detail {

template <class T>
class AsyncSubjectCore final : public SubjectCoreBase<T, AsyncSubjectCore<T>> {
 public:
  void OnNext(const T& value) override {
    if (this->IsOpen()) value_ = value;
  }

  void OnError(std::exception_ptr error) override {
    if (!this->TryStop(error)) return;
    value_.reset();
    Publish();
  }

  void OnCompleted() override {
    if (this->TryStop(nullptr)) Publish();
  }

  void Replay(IObserver<T>& o) const {
    if (this->error_) {
      o.OnError(this->error_);
      return;
    }
    if (value_) o.OnNext(*value_);
    o.OnCompleted();
  }

  bool HasValue() const { return value_.has_value(); }
  bool HasError() const { return this->error_ != nullptr; }

  const T& Value() const {
    this->ThrowIfDisposed();
    if (!this->IsStopped()) throw std::logic_error("AsyncSubject is not completed yet");
    if (this->error_) std::rethrow_exception(this->error_);
    if (!value_) throw std::logic_error("AsyncSubject completed without a value");
    return *value_;
  }

 private:
  void Publish() {
    this->EmitFinal([this](IObserver<T>& o) { Replay(o); });
  }

  std::optional<T> value_;
};

}  // namespace detail

template <class T>
class AsyncSubject final : public detail::SubjectHandle<T, detail::AsyncSubjectCore<T>> {
 public:
  AsyncSubject() = default;

  bool IsCompleted() const { return this->core_->IsStopped(); }
  bool HasValue() const { return this->core_->HasValue(); }
  bool HasError() const { return this->core_->HasError(); }
  // The published value; throws when not completed, rethrows the error.
  const T& Value() const { return this->core_->Value(); }
};

}  // namespace Rx
