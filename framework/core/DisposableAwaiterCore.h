// Shared guard of the disposable awaiters: continuations kept under a lock, delivered
// when the wrapped operation completes, dropped for good on Dispose.
#pragma once

#include <mutex>

#include "framework/core/Continuation.h"

namespace Vornek::Framework::Async::detail {

class DisposableAwaiterCore {
 public:
  DisposableAwaiterCore() = default;
  DisposableAwaiterCore(const DisposableAwaiterCore&) = delete;
  DisposableAwaiterCore& operator=(const DisposableAwaiterCore&) = delete;
  ~DisposableAwaiterCore() { Drop(std::move(_onComplete)); }

  bool IsDisposed() const {
    std::lock_guard lock(_mutex);
    return _disposed;
  }

  // Disposed: dropped. Wrapped operation complete: delivered. Else kept.
  template <class IsDone>
  void Register(Continuation continuation, IsDone isDone) {
    enum { Keep, Run, Discard } what = Keep;
    {
      std::lock_guard lock(_mutex);
      if (_disposed) {
        what = Discard;
      } else if (isDone()) {
        what = Run;
      } else {
        _onComplete.push_back(std::move(continuation));
      }
    }
    if (what == Run) Deliver(std::move(continuation));
    if (what == Discard) Drop(std::move(continuation));
  }

  // The wrapped operation completed.
  void Completed() {
    Continuations taken;
    {
      std::lock_guard lock(_mutex);
      if (_disposed) return;
      taken = std::move(_onComplete);
      _onComplete.clear();
    }
    Deliver(std::move(taken));
  }

  void Dispose() {
    Continuations taken;
    {
      std::lock_guard lock(_mutex);
      if (_disposed) return;
      _disposed = true;
      taken = std::move(_onComplete);
      _onComplete.clear();
    }
    Drop(std::move(taken));  // frames go at the end of the frame, not under our caller
  }

 private:
  Continuations _onComplete;
  bool _disposed = false;
  mutable std::mutex _mutex;
};

}  // namespace Vornek::Framework::Async::detail
