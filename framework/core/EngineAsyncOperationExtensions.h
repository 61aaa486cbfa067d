// Factories for the awaiters and the two ways of reaching the main thread:
// TryInvokeOnMainThreadOrSchedule runs at once on the main thread (failures propagate)
// or posts for a later frame; ScheduleOnMainThread always posts and logs failures.
// Posts made without a runtime (quitting) are dropped silently.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/AsyncOperation.h"
#include "engine/MainThreadDispatcher.h"
#include "framework/core/DelegateExtensions.h"
#include "framework/core/EngineAsyncOperationAwaiter.h"
#include "framework/core/EngineAsyncOperationDisposableAwaiter.h"
#include "framework/core/TaskDisposableAwaiter.h"

namespace Vornek::Framework::Async::EngineAsyncOperationExtensions {

inline AwaiterPtr<> GetAwaiter(std::shared_ptr<Engine::AsyncOperation> operation) {
  return std::make_shared<EngineAsyncOperationAwaiter<>>(std::move(operation));
}

template <class T>
std::shared_ptr<EngineAsyncOperationDisposableAwaiter<T>> AsDisposable(AwaiterPtr<T> awaiter) {
  return EngineAsyncOperationDisposableAwaiter<T>::Create(std::move(awaiter));
}

template <class T>
std::shared_ptr<TaskDisposableAwaiter<T>> AsDisposable(Task<T> task) {
  return TaskDisposableAwaiter<T>::Create(std::move(task));
}

namespace detail {
template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
}  // namespace detail

// The arguments travel by value to the main thread.
template <class F, class... A>
void TryInvokeOnMainThreadOrSchedule(F&& action, A&&... args) {
  using D = std::remove_cvref_t<F>;
  if constexpr (std::is_pointer_v<D> || detail::IsStdFunction<D>::value) {
    if (!action) return;
  }
  if (Engine::MainThreadDispatcher::IsMainThread()) {
    std::invoke(action, std::forward<A>(args)...);
    return;
  }
  Engine::MainThreadDispatcher::Post(
      [fn = D(std::forward<F>(action)), state = std::make_tuple(std::decay_t<A>(std::forward<A>(args))...)]() mutable {
        std::apply(fn, std::move(state));
      });
}

// `log` must outlive the post (loggers are static or long-lived).
inline void ScheduleOnMainThread(std::function<void()> action, const Debug* log = nullptr) {
  Engine::MainThreadDispatcher::Post([action = std::move(action), log] {
    Vornek::Framework::Extensions::TryInvoke(action, log);
  });
}

}  // namespace Vornek::Framework::Async::EngineAsyncOperationExtensions
