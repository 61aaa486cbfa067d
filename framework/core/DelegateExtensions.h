// Null-safe, exception-safe invocation: a null delegate does nothing (a function gives
// its default value); a throwing one is logged (through `log` when given) and never
// rethrown.   TryInvoke(onClosed);  int n = TryInvoke(countFn, 3, &log);
#pragma once

#include <exception>
#include <functional>
#include <type_traits>

#include "framework/core/Debug.h"

namespace Vornek::Framework::Extensions::DelegateExtensions {

namespace detail {
inline void LogFailure(std::exception_ptr ex, const Debug* log) {
  if (log) {
    log->Ex(ex);
  } else {
    Debug::LogException(ex);
  }
}

template <class R, class Call>
R Invoke(bool present, Call call, const Debug* log) {
  if (present) {
    try {
      return call();
    } catch (...) {
      LogFailure(std::current_exception(), log);
    }
  }
  if constexpr (!std::is_void_v<R>) return R{};
}
}  // namespace detail

// An action (R = void) or a function of none to three arguments; `log` comes last.
template <class R>
R TryInvoke(const std::function<R()>& fn, const Debug* log = nullptr) {
  return detail::Invoke<R>(static_cast<bool>(fn), [&]() -> R { return fn(); }, log);
}
template <class R, class A1>
R TryInvoke(const std::function<R(A1)>& fn, std::type_identity_t<A1> a1, const Debug* log = nullptr) {
  return detail::Invoke<R>(static_cast<bool>(fn), [&]() -> R { return fn(std::forward<A1>(a1)); }, log);
}
template <class R, class A1, class A2>
R TryInvoke(const std::function<R(A1, A2)>& fn, std::type_identity_t<A1> a1, std::type_identity_t<A2> a2,
            const Debug* log = nullptr) {
  return detail::Invoke<R>(
      static_cast<bool>(fn), [&]() -> R { return fn(std::forward<A1>(a1), std::forward<A2>(a2)); }, log);
}
template <class R, class A1, class A2, class A3>
R TryInvoke(const std::function<R(A1, A2, A3)>& fn, std::type_identity_t<A1> a1, std::type_identity_t<A2> a2,
            std::type_identity_t<A3> a3, const Debug* log = nullptr) {
  return detail::Invoke<R>(
      static_cast<bool>(fn),
      [&]() -> R { return fn(std::forward<A1>(a1), std::forward<A2>(a2), std::forward<A3>(a3)); }, log);
}

}  // namespace Vornek::Framework::Extensions::DelegateExtensions

namespace Vornek::Framework::Extensions {
using DelegateExtensions::TryInvoke;
}
