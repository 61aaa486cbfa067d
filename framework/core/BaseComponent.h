// Base of every View: an engine component that keeps its asynchronous operations (they
// are abandoned when it is destroyed) and releases the references it registered.
// There is no field reflection here: a view lists the members to reset in OnCreated,
//   ReleaseOnDestroy(_pm, _rows, _onClick);
// and OnDestroyed resets each to its empty value, dropping only this view's reference
// (a container shared with others is not emptied for them).
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Debug.h"

namespace Vornek::Framework {

class BaseComponent : public Engine::Component {
 public:
  ~BaseComponent() override;

 protected:
  void OnCreated() override {}
  // Subclasses do their own clean-up first and call this last.
  void OnDestroyed() override;

  template <class T>
  Async::AwaiterPtr<T> KeepOperation(Async::AwaiterPtr<T> awaiter) {
    if (!awaiter) {
      Debug::LogError("can't keep null awaiter", this);
      return nullptr;
    }
    return Keep<T>(Async::EngineAsyncOperationDisposableAwaiter<T>::Create(std::move(awaiter)));
  }
  template <class T>
  Async::AwaiterPtr<T> KeepOperation(Async::Task<T> task) {
    if (!task) {
      Debug::LogError("can't keep null task", this);
      return nullptr;
    }
    return Keep<T>(Async::TaskDisposableAwaiter<T>::Create(std::move(task)));
  }

  template <class A>
    requires std::is_base_of_v<Async::IAwaiterBase, A> &&
             (!std::is_same_v<A, Async::IAwaiter<Async::AwaiterResultOf<A>>>)
  Async::AwaiterPtr<Async::AwaiterResultOf<A>> KeepOperation(std::shared_ptr<A> awaiter) {
    return KeepOperation(Async::AwaiterPtr<Async::AwaiterResultOf<A>>(std::move(awaiter)));
  }

  template <class... Fields>
  void ReleaseOnDestroy(Fields&... fields) {
    (_fieldResets.push_back([&field = fields] { field = std::remove_cvref_t<decltype(field)>{}; }), ...);
  }

  size_t KeptOperationCount() const { return _operations ? _operations->size() : 0; }

 private:
  template <class T, class W>
  Async::AwaiterPtr<T> Keep(std::shared_ptr<W> wrapper) {
    if (_destroyed) {
      wrapper->Dispose();  // kept by a view that is gone: never resumes
    } else {
      detail::TrackOperation(_operations, wrapper);
    }
    return wrapper;
  }

  std::shared_ptr<detail::KeptOperations> _operations;
  std::vector<std::function<void()>> _fieldResets;
  bool _destroyed = false;
};

}  // namespace Vornek::Framework
