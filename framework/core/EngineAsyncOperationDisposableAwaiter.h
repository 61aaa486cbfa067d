// A disposable wrapper around any other awaiter (an engine operation's, an action's):
// after Dispose no continuation registered with it runs; the wrapped awaiter is left
// untouched and IsCompleted / GetResult go on reporting it.
#pragma once

#include <memory>

#include "framework/core/Awaiter.h"
#include "framework/core/DisposableAwaiterCore.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Framework::Async {

template <class T = void>
class EngineAsyncOperationDisposableAwaiter final
    : public IDisposableAwaiter<T>,
      public std::enable_shared_from_this<EngineAsyncOperationDisposableAwaiter<T>> {
 public:
  static std::shared_ptr<EngineAsyncOperationDisposableAwaiter> Create(AwaiterPtr<T> awaiter) {
    if (!awaiter) throw ArgumentNullException("awaiter");
    std::shared_ptr<EngineAsyncOperationDisposableAwaiter> self(
        new EngineAsyncOperationDisposableAwaiter(awaiter));
    std::weak_ptr<EngineAsyncOperationDisposableAwaiter> weak = self;
    awaiter->OnCompleted(Continuation(std::function<void()>([weak] {
      if (auto alive = weak.lock()) alive->OnAwaiterCompleted();
    })));
    return self;
  }

  bool IsCompleted() const override { return _awaiter->IsCompleted(); }
  T GetResult() override { return _awaiter->GetResult(); }
  void OnCompleted(Continuation continuation) override {
    _core.Register(std::move(continuation), [this] { return _awaiter->IsCompleted(); });
  }
  void Dispose() override { _core.Dispose(); }
  bool IsDisposed() const { return _core.IsDisposed(); }

 private:
  explicit EngineAsyncOperationDisposableAwaiter(AwaiterPtr<T> awaiter) : _awaiter(std::move(awaiter)) {}
  void OnAwaiterCompleted() { _core.Completed(); }

  AwaiterPtr<T> _awaiter;
  detail::DisposableAwaiterCore _core;
};

}  // namespace Vornek::Framework::Async
