// The waits of one owner's coroutines. An async method whose first parameter is its owner
// (std::shared_ptr<Pm> self, or the object of a member coroutine) and whose owner offers a
// scope (BaseDisposable does) suspends through it at every co_await; when the owner is
// disposed the scope closes, every pending wait ends and the method never resumes: its
// frame, and all it holds, is released at the end of the frame. So a screen closed without
// an answer leaks nothing, even when the only reference to what it waits on is its own.
//
//   Task<> AskAsync(std::shared_ptr<ScreenEntity> self) {   // scoped to `self`
//     auto answer = std::make_shared<ActionAwaiter<int>>();
//     int v = co_await answer;                               // ends with self->Dispose()
//   }
//   Task<> SendAsync(Async::OutliveOwner, std::shared_ptr<Store> self, ...);   // not scoped
//
// Main thread only.
#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/Continuation.h"

namespace Vornek::Framework::Async {

// First parameter of a method that must go on after its owner is disposed (a request on its
// way that still cleans up when it is answered).
struct OutliveOwner {};

class WaitScope {
 public:
  WaitScope() = default;
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;
  ~WaitScope() { Close(); }

  bool IsClosed() const { return _closed; }

  // The continuation for a frame that suspends now; empty when the scope is closed (the
  // frame has then been dropped: the method is abandoned).
  Continuation Wait(std::coroutine_handle<> frame);

  // Ends every pending wait (their frames go at the end of the frame) and all later ones.
  void Close();

 private:
  bool _closed = false;
  std::vector<std::weak_ptr<detail::WaitGate>> _gates;
};

namespace detail {

template <class T>
concept OffersWaitScope = requires(T& owner) {
  { owner.AsyncWaitScope() } -> std::same_as<std::shared_ptr<WaitScope>>;
};

template <class P>
struct IsSharedPtrParam : std::false_type {};
template <class X>
struct IsSharedPtrParam<std::shared_ptr<X>> : std::true_type {};

// The scope of a coroutine's first parameter, when that is an owner; null otherwise.
template <class P>
std::shared_ptr<WaitScope> WaitScopeOf(P& first) {
  using D = std::remove_cv_t<P>;
  if constexpr (IsSharedPtrParam<D>::value) {
    if constexpr (OffersWaitScope<typename D::element_type>) {
      return first ? first->AsyncWaitScope() : nullptr;
    } else {
      return nullptr;
    }
  } else if constexpr (OffersWaitScope<D>) {
    return first.AsyncWaitScope();
  } else {
    return nullptr;
  }
}

}  // namespace detail

}  // namespace Vornek::Framework::Async
