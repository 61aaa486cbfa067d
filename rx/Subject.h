#pragma once
// Subject<T>: a hot source with no stored value. OnNext delivers to the current
// subscribers only. After OnError/OnCompleted a new subscriber gets that end at once.
// Dispose drops the subscribers without calling them; using a disposed subject
// throws ObjectDisposedException (a programming error, as on the reactive platform).
// Destroying a subject drops its subscribers silently, and a stream of it kept
// elsewhere then hands out ended subscriptions.
// Can be a plain member or a shared_ptr: subscriptions hold the inner state weakly.

#include <exception>
#include <memory>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/detail/SubjectBase.h"

namespace Rx {

namespace detail {

template <class T>
class SubjectCore final : public SubjectCoreBase<T, SubjectCore<T>> {
 public:
  void OnNext(const T& value) override {
    if (this->IsOpen()) this->Emit([&](IObserver<T>& o) { o.OnNext(value); });
  }

  void OnError(std::exception_ptr error) override {
    if (this->TryStop(error)) this->EmitFinal([&](IObserver<T>& o) { o.OnError(error); });
  }

  void OnCompleted() override {
    if (this->TryStop(nullptr)) this->EmitFinal([](IObserver<T>& o) { o.OnCompleted(); });
  }

  void Replay(IObserver<T>& o) const {
    if (this->error_)
      o.OnError(this->error_);
    else
      o.OnCompleted();
  }
};

}  // namespace detail

template <class T>
class Subject final : public detail::SubjectHandle<T, detail::SubjectCore<T>> {
 public:
  Subject() = default;
};

}  // namespace Rx
