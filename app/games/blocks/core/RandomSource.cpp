#include "app/games/blocks/core/RandomSource.h"

namespace Vornek::Quintar::Blocks {

uint64_t SeededRandom::Next() {
  uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t SeededRandom::Below(uint64_t bound) {
  if (bound <= 1) return 0;
  // Values below the threshold would make the low residues more likely.
  const uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    uint64_t value = Next();
    if (value >= threshold) return value % bound;
  }
}

}  // namespace Vornek::Quintar::Blocks
