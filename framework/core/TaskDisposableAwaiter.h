// A disposable awaiter over a Task: awaiting it resumes when the task ends, unless it
// was disposed first (then the awaiting code never resumes). Disposal does not cancel
// the task; IsCompleted and GetResult go on reporting it.
#pragma once

#include <memory>

#include "framework/core/Awaiter.h"
#include "framework/core/DisposableAwaiterCore.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Task.h"

namespace Vornek::Framework::Async {

template <class T = void>
class TaskDisposableAwaiter final : public IDisposableAwaiter<T>,
                                    public std::enable_shared_from_this<TaskDisposableAwaiter<T>> {
 public:
  static std::shared_ptr<TaskDisposableAwaiter> Create(Task<T> task) {
    if (!task) throw ArgumentNullException("task");
    std::shared_ptr<TaskDisposableAwaiter> self(new TaskDisposableAwaiter(std::move(task)));
    std::weak_ptr<TaskDisposableAwaiter> weak = self;
    self->_awaiter.OnCompleted(Continuation(std::function<void()>([weak] {
      if (auto alive = weak.lock()) alive->OnAwaiterCompleted();
    })));
    return self;
  }

  bool Disposed() const { return _core.IsDisposed(); }
  bool IsCompleted() const override { return _awaiter.IsCompleted(); }
  T GetResult() override { return _awaiter.GetResult(); }
  void OnCompleted(Continuation continuation) override {
    _core.Register(std::move(continuation), [this] { return _awaiter.IsCompleted(); });
  }
  void Dispose() override { _core.Dispose(); }

 private:
  explicit TaskDisposableAwaiter(Task<T> task) : _awaiter(std::move(task)) {}
  void OnAwaiterCompleted() { _core.Completed(); }

  Task<T> _awaiter;
  detail::DisposableAwaiterCore _core;
};

}  // namespace Vornek::Framework::Async
