// Base of every Pm, Entity, service and state: owns the children, kept asynchronous
// operations and engine objects it registers, and releases them once, in a fixed
// order, on Dispose: kept operations and the waits of its async methods, children (last
// registered first), OnDispose, then the attached engine objects. Disposal is logical; what it drops is released at
// the end of the frame, so code on the stack may still see "disposed but alive".
//
//   class ScreenEntity : public BaseDisposable {
//     ... _pm = AddUnsafe(std::make_shared<ScreenPm>(ctx));
//         _view = OpenScreen<ScreenView>(_ctx.viewAsset, _ctx.uiRoot, ScreenView::Ctx{_pm->Title()});
//   };
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/core/Awaiter.h"
#include "framework/core/EngineAsyncOperationDisposableAwaiter.h"
#include "framework/core/Task.h"
#include "framework/core/TaskDisposableAwaiter.h"
#include "framework/core/WaitScope.h"
#include "rx/Disposable.h"

namespace Vornek::Framework {

namespace detail {
using KeptOperations = std::vector<std::shared_ptr<Async::IDisposableAwaiterBase>>;
// Adds the wrapper to the set and removes it again when it completes (if the set lives).
void TrackOperation(std::shared_ptr<KeptOperations>& set, std::shared_ptr<Async::IDisposableAwaiterBase> wrapper);
// Disposes every wrapper (a failing one is logged) and empties the set.
void DisposeOperations(std::shared_ptr<KeptOperations>& set);
}  // namespace detail

class BaseDisposable : public ::Rx::IDisposable, public std::enable_shared_from_this<BaseDisposable> {
 public:
  BaseDisposable() = default;
  BaseDisposable(const BaseDisposable&) = delete;
  BaseDisposable& operator=(const BaseDisposable&) = delete;
  ~BaseDisposable() override = default;

  void Dispose() final;
  bool IsDisposed() const { return _isDisposed; }

  // The scope of the waits of this owner's async methods (those taking it as their first
  // parameter): Dispose ends them with the kept operations. Closed once disposed.
  std::shared_ptr<Async::WaitScope> AsyncWaitScope();

 protected:
  // Runs after the kept operations and children are released, before the engine objects
  // are destroyed. Exceptions are discarded.
  virtual void OnDispose() {}

  // Registers a child; returns it, or null when it is null or this owner is disposed
  // (a child offered to a disposed owner is disposed at once rather than left unowned).
  template <class T>
  std::shared_ptr<T> AddUnsafe(std::shared_ptr<T> disposable) {
    static_assert(std::is_base_of_v<::Rx::IDisposable, T>);
    if (!disposable) return nullptr;
    if (_isDisposed) {
      DisposeOrphan(disposable);
      return nullptr;
    }
    if (_mainThreadDisposables.capacity() == 0) _mainThreadDisposables.reserve(1);
    _mainThreadDisposables.push_back(disposable);
    return disposable;
  }

  // Registers the component's whole engine object for destruction on Dispose. Null when
  // the component is null or destroyed; on a disposed owner the object is destroyed.
  template <class T>
  T* AttachComponent(T* obj) {
    static_assert(std::is_base_of_v<Engine::Component, T>);
    if (!obj || obj->IsDestroyed()) return nullptr;
    if (_isDisposed) {
      Engine::Destroy(&obj->gameObject());
      return nullptr;
    }
    // Owners that open a screen per request would otherwise keep a handle per closed one.
    std::erase_if(_engineObjects, [](const Engine::GameObjectHandle& object) { return !object; });
    if (_engineObjects.capacity() == 0) _engineObjects.reserve(1);
    _engineObjects.push_back(obj->gameObject().Handle());
    return obj;
  }

  // Opens a screen: instantiates the template's TView under `root`, attaches it (the
  // screen goes when this owner is disposed) and gives the view its context: `ctx` is the
  // view's Ctx, or a callable making it from the new view (a context that closes just that
  // screen). Null, with nothing left open, when the root is gone, the template makes no
  // TView or this owner is disposed. `viewTemplate` is a Framework::ViewTemplate (a template
  // parameter only because this core sits below framework/ui).
  template <class TView, class TTemplate, class TCtx>
  TView* OpenScreen(const TTemplate& viewTemplate, const Engine::GameObjectHandle& root, TCtx&& ctx) {
    auto* parent = root.Get();
    if (!parent) return nullptr;
    auto* view = AttachComponent(viewTemplate.template Instantiate<TView>(*parent));
    if (!view) return nullptr;
    if constexpr (std::is_invocable_v<TCtx&, TView&>)
      view->SetCtx(std::invoke(ctx, *view));
    else
      view->SetCtx(std::forward<TCtx>(ctx));
    return view;
  }

  // Await what this returns instead of the task: when this owner is disposed first, the
  // awaiting code never resumes (the task runs on, unobserved). Null task or disposed
  // owner: null (awaiting null abandons the awaiting method too).
  template <class T>
  Async::AwaiterPtr<T> KeepOperation(Async::Task<T> task) {
    if (!task || _isDisposed) return nullptr;
    auto wrapper = Async::TaskDisposableAwaiter<T>::Create(task);
    if (!task.IsCompleted()) detail::TrackOperation(_operations, wrapper);
    return wrapper;
  }

  // A complete awaiter is returned as it is; a pending one is wrapped and kept.
  template <class T>
  Async::AwaiterPtr<T> KeepOperation(Async::AwaiterPtr<T> awaiter) {
    if (!awaiter || _isDisposed) return nullptr;
    if (awaiter->IsCompleted()) return awaiter;
    auto wrapper = Async::EngineAsyncOperationDisposableAwaiter<T>::Create(awaiter);
    detail::TrackOperation(_operations, wrapper);
    return wrapper;
  }
  // Any concrete awaiter class (std::shared_ptr<ActionAwaiter<int>>, ...).
  template <class A>
    requires std::is_base_of_v<Async::IAwaiterBase, A> &&
             (!std::is_same_v<A, Async::IAwaiter<Async::AwaiterResultOf<A>>>)
  Async::AwaiterPtr<Async::AwaiterResultOf<A>> KeepOperation(std::shared_ptr<A> awaiter) {
    return KeepOperation(Async::AwaiterPtr<Async::AwaiterResultOf<A>>(std::move(awaiter)));
  }

  // For weak captures in timers and posts: WeakSelf(this).
  template <class Self>
  std::weak_ptr<Self> WeakSelf(Self* self) {
    return std::static_pointer_cast<Self>(self->shared_from_this());
  }

  size_t KeptOperationCount() const { return _operations ? _operations->size() : 0; }

 private:
  static void DisposeOrphan(const ::Rx::DisposablePtr& orphan);

  bool _isDisposed = false;
  std::vector<::Rx::DisposablePtr> _mainThreadDisposables;
  std::vector<Engine::GameObjectHandle> _engineObjects;
  std::shared_ptr<detail::KeptOperations> _operations;
  std::shared_ptr<Async::WaitScope> _waits;
};

}  // namespace Vornek::Framework
