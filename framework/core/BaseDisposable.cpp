#include "framework/core/BaseDisposable.h"

#include <algorithm>

#include "engine/ReleaseQueue.h"
#include "framework/core/Debug.h"

namespace Vornek::Framework {

namespace detail {

void TrackOperation(std::shared_ptr<KeptOperations>& set, std::shared_ptr<Async::IDisposableAwaiterBase> wrapper) {
  if (!set) set = std::make_shared<KeptOperations>();
  set->push_back(wrapper);
  std::weak_ptr<KeptOperations> weakSet = set;
  const Async::IDisposableAwaiterBase* key = wrapper.get();
  // Registered before the caller's own await, so the set is cleaned before it resumes.
  wrapper->OnCompleted(Async::Continuation(std::function<void()>([weakSet, key] {
    auto live = weakSet.lock();
    if (!live) return;
    auto it = std::find_if(live->begin(), live->end(), [key](const auto& w) { return w.get() == key; });
    if (it == live->end()) return;
    // Released at the end of the frame: the wrapper may be what is running us.
    Engine::ReleaseAtEndOfFrame(std::move(*it));
    live->erase(it);
  })));
}

void DisposeOperations(std::shared_ptr<KeptOperations>& set) {
  if (!set) return;
  auto kept = std::make_shared<KeptOperations>(std::move(*set));
  set->clear();
  for (auto& wrapper : *kept) {
    try {
      wrapper->Dispose();
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
  }
  Engine::ReleaseAtEndOfFrame(std::move(kept));
}

}  // namespace detail

void BaseDisposable::DisposeOrphan(const ::Rx::DisposablePtr& orphan) {
  try {
    orphan->Dispose();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

std::shared_ptr<Async::WaitScope> BaseDisposable::AsyncWaitScope() {
  if (!_waits) {
    _waits = std::make_shared<Async::WaitScope>();
    if (_isDisposed) _waits->Close();
  }
  return _waits;
}

void BaseDisposable::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;

  detail::DisposeOperations(_operations);
  if (_waits) _waits->Close();

  if (!_mainThreadDisposables.empty()) {
    // A child whose disposal throws is logged; the others are still disposed.
    auto children = std::make_shared<std::vector<::Rx::DisposablePtr>>(std::move(_mainThreadDisposables));
    _mainThreadDisposables.clear();
    for (auto it = children->rbegin(); it != children->rend(); ++it) {
      if (!*it) continue;
      try {
        (*it)->Dispose();
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
    Engine::ReleaseAtEndOfFrame(std::move(children));
  }

  try {
    OnDispose();
  } catch (...) {
  }

  auto objects = std::move(_engineObjects);
  _engineObjects.clear();
  for (auto& handle : objects) {
    if (auto* object = handle.Get(); object && !object->IsDestroyed()) Engine::Destroy(object);
  }
}

}  // namespace Vornek::Framework
