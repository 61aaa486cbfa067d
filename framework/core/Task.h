// Task<T>: the framework's hot coroutine task. Calling an async method runs its body at
// once up to its first suspension; the task then holds a value or an exception.
//
//   Task<int> LoadAsync(std::shared_ptr<Pm> self) {       // parameters by value
//     auto op = self->KeepOperation(FetchAsync());        // awaited thing in a named local
//     int n = co_await op;                                 // resumes on the main thread
//     co_return n + 1;
//   }
//
// Every co_await inside a Task resumes on the main thread: it accepts only the
// framework's awaitables (Task, the awaiters of Async, ObservableOperation), each of
// which delivers there, and only named ones (lvalues): awaiting a temporary does not
// compile, as g++ 12 miscompiles temporaries in co_await expressions. An exception
// nobody observed (GetResult / co_await) is logged when the task's state dies.
//
// A method whose first parameter is its owner (a BaseDisposable, as `self` above) waits
// within the owner's scope: disposing the owner ends its waits (framework/core/WaitScope.h).
#pragma once

#include <atomic>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/core/Continuation.h"
#include "framework/core/Exceptions.h"
#include "framework/core/WaitScope.h"

namespace Vornek::Framework::Async {

template <class T = void>
class Task;

namespace detail {

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase();

  bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }
  bool IsFaulted() const { return IsCompleted() && exception_ != nullptr && !canceled_; }
  bool IsCanceled() const { return IsCompleted() && canceled_; }

  // Complete: delivered at once on the main thread (else posted); pending: kept in order.
  void OnCompleted(Continuation continuation);

  // Under the state's lock: unless already complete, runs `store` (the outcome), marks
  // completion and hands back the waiting continuations. False when already complete.
  template <class Store>
  bool CompleteWith(Store&& store, Continuations& taken) {
    std::lock_guard lock(mutex_);
    if (completed_.load(std::memory_order_relaxed) || abandoned_) return false;
    store();
    completed_.store(true, std::memory_order_release);
    taken = std::move(continuations_);
    continuations_.clear();
    return true;
  }
  bool Complete(Continuations& taken) {
    return CompleteWith([] {}, taken);
  }
  // The producer went away without an outcome: whoever waits will never resume.
  void Abandon();

  void SetException(std::exception_ptr ex) { exception_ = std::move(ex); }
  // Awaiting throws `ex` (TaskCanceledException by default); a cancellation nobody
  // observed is not logged.
  void SetCanceled(std::exception_ptr ex = std::make_exception_ptr(TaskCanceledException())) {
    exception_ = std::move(ex);
    canceled_ = true;
  }

  // How many Task handles refer to this state (a completion source is not one).
  void AddHandle() { handles_.fetch_add(1, std::memory_order_relaxed); }
  void RemoveHandle() { handles_.fetch_sub(1, std::memory_order_acq_rel); }
  bool HasOneHandle() const { return handles_.load(std::memory_order_acquire) == 1; }
  // Throws when pending or faulted; marks the exception as observed.
  void CheckResult() const;

 protected:
  mutable std::mutex mutex_;
  std::atomic<bool> completed_{false};
  bool abandoned_ = false;
  bool canceled_ = false;
  std::exception_ptr exception_;
  mutable std::atomic<bool> observed_{false};
  std::atomic<int> handles_{0};
  Continuations continuations_;
};

template <class T>
class TaskState final : public TaskStateBase {
 public:
  // Before completion only (the producer's side).
  void SetValue(T value) { value_.emplace(std::move(value)); }
  T Result() const {
    CheckResult();
    return *value_;
  }
  // The value moved out; only for the last handle, which nobody can read after.
  T TakeResult() {
    CheckResult();
    return std::move(*value_);
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
 public:
  void Result() const { CheckResult(); }
};

// Runs or posts what completion took; used where no exception may escape.
void DeliverFromCompletion(Continuations continuations) noexcept;
std::coroutine_handle<> DeliverFromFinalSuspend(Continuations continuations) noexcept;

// ---- what co_await accepts inside a Task -------------------------------------------

template <class A>
concept AwaiterProtocol = requires(A& a, Continuation c) {
  { a.IsCompleted() } -> std::convertible_to<bool>;
  a.OnCompleted(std::move(c));
  a.GetResult();
};

template <class A>
concept HasGetAwaiter = requires(A& a) { a.GetAwaiter(); };

template <class P>
struct IsSharedPtr : std::false_type {};
template <class X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};

// Holds the awaitable (by value, or by pointer for an lvalue) and speaks the protocol.
template <class Holder>
class AwaitAdapter {
 public:
  explicit AwaitAdapter(Holder holder) : holder_(std::move(holder)) {}
  bool await_ready() { return Target() && Target()->IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Continuation continuation = frame.promise().ContinuationFor(frame);
    if (!continuation) return;  // the owner is disposed: the frame is already dropped
    auto* target = Target();
    // A null awaiter (KeepOperation on a disposed owner): the method is abandoned.
    if (!target) return Drop(std::move(continuation));
    target->OnCompleted(std::move(continuation));  // `this` may be gone after this call
  }
  decltype(auto) await_resume() { return Target()->GetResult(); }

 private:
  auto* Target() {
    if constexpr (std::is_pointer_v<Holder>) {
      return holder_;
    } else if constexpr (IsSharedPtr<Holder>::value) {
      return holder_.get();
    } else {
      return &holder_;
    }
  }
  Holder holder_;
};

template <class A>
auto MakeAwaitAdapter(A&& awaitable) {
  using D = std::remove_cvref_t<A>;
  if constexpr (IsSharedPtr<D>::value) {
    using X = typename D::element_type;
    if constexpr (AwaiterProtocol<X>) {
      return AwaitAdapter<D>(awaitable);
    } else {
      static_assert(HasGetAwaiter<X>, "co_await in a Task takes the framework's awaitables");
      return MakeAwaitAdapter(awaitable->GetAwaiter());
    }
  } else if constexpr (AwaiterProtocol<D>) {
    if constexpr (std::is_lvalue_reference_v<A>) {
      return AwaitAdapter<D*>(&awaitable);
    } else {
      return AwaitAdapter<D>(std::move(awaitable));
    }
  } else {
    static_assert(HasGetAwaiter<D>, "co_await in a Task takes the framework's awaitables");
    return MakeAwaitAdapter(awaitable.GetAwaiter());
  }
}

template <class T>
class TaskPromiseBase {
 public:
  Task<T> get_return_object();
  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      auto state = std::move(frame.promise().state_);
      Continuations taken;
      state->Complete(taken);
      frame.destroy();  // nothing of the frame is touched after this
      return DeliverFromFinalSuspend(std::move(taken));
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  // An async method that ends with a cancellation (its awaited task was canceled) is
  // canceled itself, as in .NET.
  void unhandled_exception() noexcept {
    try {
      throw;
    } catch (const OperationCanceledException&) {
      state_->SetCanceled(std::current_exception());
    } catch (...) {
      state_->SetException(std::current_exception());
    }
  }

  template <class A>
  auto await_transform(A& awaitable) {
    return MakeAwaitAdapter(awaitable);
  }
  // Hold the awaited thing in a named local first (see the header).
  template <class A>
  void await_transform(A&& awaitable) = delete;

  // How this frame waits: within its owner's scope when it has one.
  Continuation ContinuationFor(std::coroutine_handle<> frame) {
    return scope_ ? scope_->Wait(frame) : Continuation(frame);
  }

  TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
  // Sees the coroutine's parameters: a first one that is an owner scopes the waits.
  template <class First, class... Rest>
  explicit TaskPromiseBase(First& first, Rest&...) : TaskPromiseBase() {
    if constexpr (!std::is_same_v<std::remove_cv_t<First>, OutliveOwner>) scope_ = WaitScopeOf(first);
  }
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  ~TaskPromiseBase() {
    // Destroyed while suspended (its awaiter dropped it): abandon the waiting code too.
    if (state_) state_->Abandon();
  }

 protected:
  std::shared_ptr<TaskState<T>> state_;
  std::shared_ptr<WaitScope> scope_;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
 public:
  using TaskPromiseBase<T>::TaskPromiseBase;
  template <class U>
    requires std::convertible_to<U&&, T>
  void return_value(U&& value) {
    this->state_->SetValue(T(std::forward<U>(value)));
  }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
 public:
  using TaskPromiseBase<void>::TaskPromiseBase;
  void return_void() noexcept {}
};

}  // namespace detail

// A copyable handle to the task's shared state (like a managed task reference).
// A default-constructed Task is null.
template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ResultType = T;

  Task() = default;
  Task(const Task& other) : state_(other.state_) { AddHandle(); }
  Task(Task&& other) noexcept = default;
  Task& operator=(const Task& other) {
    if (this != &other) {
      RemoveHandle();
      state_ = other.state_;
      AddHandle();
    }
    return *this;
  }
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      RemoveHandle();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~Task() { RemoveHandle(); }

  explicit operator bool() const { return static_cast<bool>(state_); }
  bool IsCompleted() const { return state_ && state_->IsCompleted(); }
  bool IsFaulted() const { return state_ && state_->IsFaulted(); }
  // Ended by a cancellation (TaskCompletionSource::TrySetCanceled, or an OperationCanceledException
  // escaping the async method), not a fault; GetResult throws it.
  bool IsCanceled() const { return state_ && state_->IsCanceled(); }
  // The value, or the task's exception rethrown; pending: "operation isn't finished yet".
  T GetResult() const {
    if (!state_) throw InvalidOperationException("task is null");
    return state_->Result();
  }
  // GetResult, moving the value out when this is the task's only handle (what awaiting a
  // MovedResult does).
  T TakeResultIfLast() {
    if (!state_) throw InvalidOperationException("task is null");
    if constexpr (!std::is_void_v<T>) {
      if (state_->HasOneHandle()) return state_->TakeResult();
    }
    return state_->Result();
  }
  void OnCompleted(Continuation continuation) const {
    if (state_) state_->OnCompleted(std::move(continuation));
  }

  static Task FromException(std::exception_ptr ex) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->SetException(std::move(ex));
    Continuations none;
    state->Complete(none);
    return Task(std::move(state));
  }
  template <class U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->SetValue(std::move(value));
    Continuations none;
    state->Complete(none);
    return Task(std::move(state));
  }
  template <class U = T>
    requires std::is_void_v<U>
  static Task CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    Continuations none;
    state->Complete(none);
    return Task(std::move(state));
  }

 private:
  template <class>
  friend class detail::TaskPromiseBase;
  template <class>
  friend class TaskCompletionSource;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) { AddHandle(); }
  void AddHandle() {
    if (state_) state_->AddHandle();
  }
  void RemoveHandle() {
    if (state_) state_->RemoveHandle();
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
  return Task<T>(state_);
}

// A task completed by explicit calls, from any thread (a worker's answer); waiting code
// resumes on the main thread. Dropped without an outcome, its waiting code is abandoned.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
  TaskCompletionSource(TaskCompletionSource&&) noexcept = default;
  TaskCompletionSource& operator=(TaskCompletionSource&&) = delete;
  ~TaskCompletionSource() {
    if (state_) state_->Abandon();
  }

  Task<T> GetTask() const { return Task<T>(state_); }

  // First outcome wins; later calls return false.
  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    return Finish([&] { state_->SetValue(std::move(value)); });
  }
  template <class U = T>
    requires std::is_void_v<U>
  bool TrySetResult() {
    return Finish([] {});
  }
  bool TrySetException(std::exception_ptr ex) {
    return Finish([&] { state_->SetException(std::move(ex)); });
  }
  bool TrySetCanceled() {
    return Finish([&] { state_->SetCanceled(); });
  }

 private:
  template <class Store>
  bool Finish(Store store) {
    if (!state_) return false;
    Continuations taken;
    if (!state_->CompleteWith(store, taken)) return false;
    detail::DeliverFromCompletion(std::move(taken));  // outside every lock
    return true;
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

// Awaits a task and hands over its value instead of copying it, when no other handle refers
// to the task (a large body must not exist twice). Like every awaitable, a named local:
//
//   auto exchange = client->SendAsync(std::move(request));
//   Async::MovedResult answer(std::move(exchange));
//   HttpResponseMessage response = co_await answer;
template <class T>
class MovedResult {
 public:
  explicit MovedResult(Task<T> task) : task_(std::move(task)) {}

  bool IsCompleted() const { return task_.IsCompleted(); }
  void OnCompleted(Continuation continuation) const { task_.OnCompleted(std::move(continuation)); }
  T GetResult() { return task_.TakeResultIfLast(); }

 private:
  Task<T> task_;
};

}  // namespace Vornek::Framework::Async
