// The code that resumes after an await: either a suspended coroutine frame, which the
// continuation owns, or a plain callback. Invoking it resumes the frame (or calls the
// callback) once; dropping an uninvoked one destroys the frame, so abandoned awaiting
// code never resumes and is never leaked.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Vornek::Framework::Async {

namespace detail {
// A suspended frame shared by the continuation that resumes it and the owner scope that may
// end the wait first (WaitScope): whoever takes the frame out runs or destroys it.
class WaitGate {
 public:
  explicit WaitGate(std::coroutine_handle<> frame) noexcept : frame_(frame) {}
  WaitGate(const WaitGate&) = delete;
  WaitGate& operator=(const WaitGate&) = delete;
  std::coroutine_handle<> Take() noexcept {
    std::lock_guard lock(mutex_);
    return std::exchange(frame_, {});
  }

 private:
  std::mutex mutex_;
  std::coroutine_handle<> frame_;
};
}  // namespace detail

class Continuation {
 public:
  Continuation() noexcept = default;
  explicit Continuation(std::coroutine_handle<> frame) noexcept : frame_(frame) {}
  explicit Continuation(std::function<void()> callback) : callback_(std::move(callback)) {}
  // A frame whose wait its owner can end (the gate is then empty and this does nothing).
  explicit Continuation(std::shared_ptr<detail::WaitGate> gate) noexcept : gate_(std::move(gate)) {}
  Continuation(Continuation&& other) noexcept
      : frame_(std::exchange(other.frame_, {})),
        callback_(std::exchange(other.callback_, nullptr)),
        gate_(std::exchange(other.gate_, nullptr)) {}
  Continuation& operator=(Continuation&& other) noexcept {
    if (this != &other) {
      Reset();
      frame_ = std::exchange(other.frame_, {});
      callback_ = std::exchange(other.callback_, nullptr);
      gate_ = std::exchange(other.gate_, nullptr);
    }
    return *this;
  }
  Continuation(const Continuation&) = delete;
  Continuation& operator=(const Continuation&) = delete;
  ~Continuation() { Reset(); }

  explicit operator bool() const noexcept { return frame_ || callback_ || gate_; }
  bool HoldsFrame() const noexcept { return frame_ || gate_; }

  // Runs once; the continuation is empty afterwards. State is moved out first because
  // running it may destroy whatever holds this object.
  void operator()() {
    if (auto frame = ReleaseFrame()) {
      frame.resume();
    } else if (callback_) {
      auto callback = std::exchange(callback_, nullptr);
      callback();
    }
  }

  // Hands the frame to the caller (symmetric transfer); the continuation is empty after.
  // Null when there is none (a callback, or a wait its owner has ended).
  std::coroutine_handle<> ReleaseFrame() noexcept {
    if (frame_) return std::exchange(frame_, {});
    if (gate_) return std::exchange(gate_, nullptr)->Take();
    return {};
  }

  void Reset() noexcept {
    if (auto frame = ReleaseFrame()) frame.destroy();
    callback_ = nullptr;
  }

 private:
  std::coroutine_handle<> frame_;
  std::function<void()> callback_;
  std::shared_ptr<detail::WaitGate> gate_;
};

using Continuations = std::vector<Continuation>;

namespace detail {
// Runs at once on the main thread, else posts to the main thread (a later frame). A
// callback's failure is logged (Debug::LogException), never thrown to the deliverer.
void Deliver(Continuation continuation);
// Runs each in registration order: at once on the main thread, else in one post. Every one
// runs, whatever an earlier one threw; each failure is logged on its own.
void Deliver(Continuations continuations);
// Discards without running. Frames are destroyed at the end of the frame on the main
// thread (never in the middle of a call stack, never on a worker thread).
void Drop(Continuation continuation);
void Drop(Continuations continuations);
}  // namespace detail

}  // namespace Vornek::Framework::Async
