// A random element of a list, for the games' draws: from the engine's shared generator or
// from one the caller gives (a game replaying from a seed). An empty list has no element:
// std::out_of_range.
//   const Cell& cell = ListExtension::GetRandom(freeCells);
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/Random.h"

namespace Vornek::Quintar::Games::Common::ListExtension {

template <class T>
const T& GetRandom(const std::vector<T>& list, Engine::Random& random) {
  if (list.empty()) throw std::out_of_range("GetRandom: the list is empty");
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

template <class T>
const T& GetRandom(const std::vector<T>& list) {
  return GetRandom(list, Engine::Random::Current());
}

}  // namespace Vornek::Quintar::Games::Common::ListExtension
