// An awaiter over an engine asynchronous operation (scene load or unload, ...): complete
// when the operation is done; the typed form maps the finished operation to a result. An
// operation abandoned at shutdown never completes: the waiting code is dropped (released
// at the end of the frame), never leaked.
//   auto loading = EngineAsyncOperationExtensions::GetAwaiter(SceneManager::LoadSceneAsync(...));
//   co_await loading;
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

#include "engine/AsyncOperation.h"
#include "framework/core/Awaiter.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Framework::Async {

template <class T = void>
class EngineAsyncOperationAwaiter final : public IAwaiter<T> {
 public:
  using Operation = std::shared_ptr<Engine::AsyncOperation>;
  using GetResultFn = std::function<T(Engine::AsyncOperation&)>;

  template <class U = T>
    requires std::is_void_v<U>
  explicit EngineAsyncOperationAwaiter(Operation operation) : _operation(std::move(operation)) {
    if (!_operation) throw ArgumentNullException("operation");
    Attach();
  }
  template <class U = T>
    requires(!std::is_void_v<U>)
  EngineAsyncOperationAwaiter(Operation operation, GetResultFn getResult)
      : _operation(std::move(operation)), _getResult(std::move(getResult)) {
    if (!_operation) throw ArgumentNullException("operation");
    if (!_getResult) throw ArgumentNullException("getResult");
    Attach();
  }
  EngineAsyncOperationAwaiter(const EngineAsyncOperationAwaiter&) = delete;
  EngineAsyncOperationAwaiter& operator=(const EngineAsyncOperationAwaiter&) = delete;
  ~EngineAsyncOperationAwaiter() override {
    if (_attached) {
      _operation->RemoveCompletedListener(_listener);
      _operation->RemoveAbandonedListener(_abandonedListener);
    }
    detail::Drop(std::move(_onComplete));
  }

  bool IsCompleted() const override { return _operation->IsDone(); }

  T GetResult() override {
    if (!_operation->IsDone()) throw InvalidOperationException("operation isn't finished yet");
    if constexpr (!std::is_void_v<T>) return _getResult(*_operation);
  }

  void OnCompleted(Continuation continuation) override {
    {
      std::lock_guard lock(_mutex);
      if (!_operation->IsDone() && !_operation->IsAbandoned()) {
        _onComplete.push_back(std::move(continuation));
        return;
      }
    }
    if (_operation->IsAbandoned()) return detail::Drop(std::move(continuation));
    detail::Deliver(std::move(continuation));
  }

 private:
  void Attach() {
    // The operation lives as long as this awaiter, which removes the listener when it goes.
    // The engine calls a listener added after completion at once.
    _attached = true;
    _listener = _operation->AddCompletedListener([this](Engine::AsyncOperation&) { OnOperationCompleted(); });
    _abandonedListener = _operation->AddAbandonedListener([this] { OnOperationAbandoned(); });
  }

  void OnOperationAbandoned() {
    Continuations taken;
    {
      std::lock_guard lock(_mutex);
      taken = std::move(_onComplete);
      _onComplete.clear();
    }
    detail::Drop(std::move(taken));  // released at the end of the frame, not under our caller
  }

  void OnOperationCompleted() {
    Continuations taken;
    {
      std::lock_guard lock(_mutex);
      if (_onComplete.empty()) return;  // nothing waits: stay attached
      taken = std::move(_onComplete);
      _onComplete.clear();
      _operation->RemoveCompletedListener(_listener);
      _operation->RemoveAbandonedListener(_abandonedListener);
      _attached = false;
    }
    detail::Deliver(std::move(taken));
  }

  Operation _operation;
  GetResultFn _getResult;
  Continuations _onComplete;
  Engine::ListenerId _listener = 0;
  Engine::ListenerId _abandonedListener = 0;
  bool _attached = false;
  std::mutex _mutex;
};

}  // namespace Vornek::Framework::Async
