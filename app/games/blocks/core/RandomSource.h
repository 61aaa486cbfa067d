// Every draw of the model goes through a RandomSource it is given, so a whole game is
// replayed from a seed. The game adapts the engine's seeded Random to it; tests and
// tools use SeededRandom.
//
//   SeededRandom random(42);
//   Wave wave = spawner.NextWave(field, 0, random);
#pragma once

#include <cstdint>

namespace Vornek::Quintar::Blocks {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform integer in [0, bound); 0 for a bound of 0 or 1 (drawing or not then is the
  // implementation's choice: a replay only needs the same choice every run).
  virtual uint64_t Below(uint64_t bound) = 0;
};

// SplitMix64 with unbiased bounding: small, fast and the same on every platform.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : _state(seed) {}
  uint64_t Below(uint64_t bound) override;

 private:
  uint64_t Next();
  uint64_t _state;
};

}  // namespace Vornek::Quintar::Blocks
