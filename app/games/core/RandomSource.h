// The draws of a game model go through a RandomSource it is given, so a game replays from a
// seed. The game adapts the engine's seeded generator to it; tests and tools use
// SeededRandom (std::mt19937_64, whose sequence the standard fixes).
//
//   Games::Core::SeededRandom random(7);
//   int32_t tile = logic.GetRandomTile();   // a model built with `random`
#pragma once

#include <cstdint>
#include <random>

namespace Vornek::Quintar::Games::Core {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform integer in [0, bound); 0 for a bound of 0 or 1.
  virtual uint64_t Below(uint64_t bound) = 0;
  // Uniform in [0, 1].
  virtual float Unit() = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : _engine(seed) {}

  uint64_t Below(uint64_t bound) override {
    if (bound <= 1) return 0;
    return std::uniform_int_distribution<uint64_t>(0, bound - 1)(_engine);
  }
  float Unit() override {
    return static_cast<float>(static_cast<double>(_engine() >> 11) / static_cast<double>(1ull << 53));
  }

 private:
  std::mt19937_64 _engine;
};

}  // namespace Vornek::Quintar::Games::Core
