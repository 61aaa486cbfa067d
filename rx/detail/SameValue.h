#pragma once
// Change detection shared by ReactiveProperty and DistinctUntilChanged: operator== where
// the type has one (never equal where it has not), except that a NaN equals a NaN, so a
// value that stays "no number" is no change.

#include <cmath>
#include <concepts>
#include <type_traits>

namespace Rx::detail {

template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>)
    return a == b || (std::isnan(a) && std::isnan(b));
  else if constexpr (std::equality_comparable<T>)
    return a == b;
  else
    return false;
}

}  // namespace Rx::detail
