// Stable hashes for the stand-in's reproducible draws (simulated players' names, avatars
// and scores): the same numbers on every build and run, unlike std::hash.
#pragma once

#include <cstdint>
#include <string_view>

namespace Backend {

// splitmix64's finaliser: a well-spread 64-bit mix of a seed and an index.
inline uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// FNV-1a of a text.
inline uint64_t HashOf(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace Backend
