// An awaiter completed by an explicit Continue(), from any thread; waiting code resumes
// on the main thread. Only the first Continue counts (and keeps its value).
#pragma once

#include <mutex>
#include <optional>
#include <type_traits>

#include "framework/core/Awaiter.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Framework::Async {

template <class T = void>
class ActionAwaiter final : public IAwaiter<T> {
 public:
  ActionAwaiter() = default;
  ActionAwaiter(const ActionAwaiter&) = delete;
  ActionAwaiter& operator=(const ActionAwaiter&) = delete;
  ~ActionAwaiter() override { detail::Drop(std::move(_onComplete)); }

  bool IsCompleted() const override {
    std::lock_guard lock(_mutex);
    return _isCompleted;
  }

  T GetResult() override {
    std::lock_guard lock(_mutex);
    if (!_isCompleted) throw InvalidOperationException("operation isn't finished yet");
    if constexpr (!std::is_void_v<T>) return *_arg;
  }

  void OnCompleted(Continuation continuation) override {
    {
      std::lock_guard lock(_mutex);
      if (!_isCompleted) {
        _onComplete.push_back(std::move(continuation));
        return;
      }
    }
    detail::Deliver(std::move(continuation));
  }

  template <class U = T>
    requires std::is_void_v<U>
  void Continue() {
    Finish([] {});
  }
  template <class U = T>
    requires(!std::is_void_v<U>)
  void Continue(U arg) {
    Finish([&] { _arg.emplace(std::move(arg)); });
  }

 private:
  template <class Store>
  void Finish(Store store) {
    Continuations taken;
    {
      std::lock_guard lock(_mutex);
      if (_isCompleted) return;
      store();
      _isCompleted = true;
      taken = std::move(_onComplete);
      _onComplete.clear();
    }
    detail::Deliver(std::move(taken));
  }

  struct NoValue {};
  std::conditional_t<std::is_void_v<T>, NoValue, std::optional<T>> _arg;
  Continuations _onComplete;
  bool _isCompleted = false;
  mutable std::mutex _mutex;
};

}  // namespace Vornek::Framework::Async
