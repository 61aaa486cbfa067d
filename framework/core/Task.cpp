#include "framework/core/Task.h"

#include "engine/MainThreadDispatcher.h"
#include "framework/core/Debug.h"

namespace Vornek::Framework::Async::detail {

TaskStateBase::~TaskStateBase() {
  if (exception_ && !canceled_ && !observed_.load(std::memory_order_relaxed)) Debug::LogException(exception_);
}

void TaskStateBase::OnCompleted(Continuation continuation) {
  if (!continuation) return;
  bool deliver = false;
  bool drop = false;
  {
    std::lock_guard lock(mutex_);
    if (completed_.load(std::memory_order_relaxed)) {
      deliver = true;
    } else if (abandoned_) {
      drop = true;
    } else {
      continuations_.push_back(std::move(continuation));
    }
  }
  if (deliver) Deliver(std::move(continuation));
  if (drop) Drop(std::move(continuation));
}

void TaskStateBase::Abandon() {
  Continuations taken;
  {
    std::lock_guard lock(mutex_);
    if (completed_.load(std::memory_order_relaxed)) return;
    abandoned_ = true;
    taken = std::move(continuations_);
    continuations_.clear();
  }
  Drop(std::move(taken));
}

void TaskStateBase::CheckResult() const {
  if (!IsCompleted()) throw InvalidOperationException("operation isn't finished yet");
  if (exception_) {
    observed_.store(true, std::memory_order_relaxed);
    std::rethrow_exception(exception_);
  }
}

void DeliverFromCompletion(Continuations continuations) noexcept {
  try {
    Deliver(std::move(continuations));
  } catch (...) {
    // Posting failed (out of memory): nobody called us who could handle it.
    Debug::LogException(std::current_exception());
  }
}

std::coroutine_handle<> DeliverFromFinalSuspend(Continuations continuations) noexcept {
  // One awaiting coroutine on the main thread: transfer to it instead of nesting a resume,
  // so long await chains do not grow the stack.
  if (continuations.size() == 1 && continuations.front().HoldsFrame() &&
      Engine::MainThreadDispatcher::IsMainThread()) {
    auto frame = continuations.front().ReleaseFrame();
    return frame ? frame : std::noop_coroutine();  // its owner may have ended the wait
  }
  DeliverFromCompletion(std::move(continuations));
  return std::noop_coroutine();
}

}  // namespace Vornek::Framework::Async::detail
