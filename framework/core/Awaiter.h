// The framework's awaiter interfaces. An awaiter reports completion, takes continuations
// (run on the main thread, in registration order, once each) and yields a result.
// IAwaiter<> is the untyped one; the disposable ones can be cut off: after Dispose no
// registered continuation runs, so the awaiting method never resumes.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/Continuation.h"
#include "rx/Disposable.h"

namespace Vornek::Framework::Async {

struct IAwaiterBase {
  virtual ~IAwaiterBase() = default;
  virtual bool IsCompleted() const = 0;
  virtual void OnCompleted(Continuation continuation) = 0;
};

template <class T = void>
struct IAwaiter : virtual IAwaiterBase {
  virtual T GetResult() = 0;
};

// What owners keep: any disposable awaiter, whatever its result type.
struct IDisposableAwaiterBase : virtual IAwaiterBase, ::Rx::IDisposable {};

template <class T = void>
struct IDisposableAwaiter : IAwaiter<T>, IDisposableAwaiterBase {};

template <class T = void>
using AwaiterPtr = std::shared_ptr<IAwaiter<T>>;

// The result type of a concrete awaiter class (ActionAwaiter<int> -> int).
template <class A>
  requires std::is_base_of_v<IAwaiterBase, A>
using AwaiterResultOf = decltype(std::declval<A&>().GetResult());

}  // namespace Vornek::Framework::Async
