#pragma once
// Engine::Random: the random-number service everything that draws numbers goes through.
// A seeded Mersenne Twister (std::mt19937_64, whose output sequence the standard fixes) with
// our own distribution code, so a seed gives the same numbers on every standard library.
// Code draws from Random::Current() (seeded from RuntimeOptions::randomSeed) or from an
// instance it was given; tests pin the numbers by seeding or by installing their own instance.

#include <cstdint>
#include <memory>
#include <random>

namespace Engine {

class Random {
 public:
  explicit Random(uint64_t seed);

  uint64_t Seed() const { return seed_; }
  // Restarts the sequence as if newly constructed with `seed`.
  void Reseed(uint64_t seed);

  // Raw 64 uniform bits.
  uint64_t NextU64();
  // Uniform in [0, 1).
  double NextDouble();
  float NextFloat();
  // Uniform integer in [minInclusive, maxInclusive], unbiased; the bounds are swapped when
  // given in the wrong order.
  int64_t UniformInt(int64_t minInclusive, int64_t maxInclusive);
  // The engine's integer range: [minInclusive, maxExclusive); returns minInclusive when the
  // range is empty (a random pick from an empty list must be guarded by the caller).
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max) (min when max <= min).
  float Range(float min, float max);
  double Range(double min, double max);

  // The process-wide instance. Never null: before any runtime exists it is seeded with 0.
  static Random& Current();
  // Replaces the process-wide instance (the runtime installs one seeded from its options;
  // tests install their own). Returns the previous one. Null installs a fresh seed-0 instance.
  static std::shared_ptr<Random> SetCurrent(std::shared_ptr<Random> random);

  // Installs an instance for one scope and restores the previous one after.
  class ScopedCurrent {
   public:
    explicit ScopedCurrent(std::shared_ptr<Random> random);
    explicit ScopedCurrent(uint64_t seed) : ScopedCurrent(std::make_shared<Random>(seed)) {}
    ~ScopedCurrent();
    ScopedCurrent(const ScopedCurrent&) = delete;
    ScopedCurrent& operator=(const ScopedCurrent&) = delete;

   private:
    std::shared_ptr<Random> previous_;
  };

 private:
  uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace Engine
