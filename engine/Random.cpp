#include "engine/Random.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

namespace {

std::shared_ptr<Random>& CurrentSlot() {
  static std::shared_ptr<Random> current = std::make_shared<Random>(0);
  return current;
}

}  // namespace

Random::Random(uint64_t seed) : seed_(seed), engine_(seed) {}

void Random::Reseed(uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

uint64_t Random::NextU64() { return engine_(); }

double Random::NextDouble() {
  // The top 53 bits fill a double's mantissa exactly: every value is k / 2^53, never 1.
  return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

float Random::NextFloat() {
  return static_cast<float>(NextU64() >> 40) * 0x1.0p-24f;
}

int64_t Random::UniformInt(int64_t minInclusive, int64_t maxInclusive) {
  if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
  // Unsigned arithmetic: the span of [INT64_MIN, INT64_MAX] wraps to 0, meaning all 2^64 values.
  const uint64_t span = static_cast<uint64_t>(maxInclusive) - static_cast<uint64_t>(minInclusive) + 1;
  uint64_t x = NextU64();
  if (span != 0) {
    // Reject the lowest (2^64 mod span) values so that every residue is equally likely.
    const uint64_t threshold = (0 - span) % span;
    while (x < threshold) x = NextU64();
    x %= span;
  }
  return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + x);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return static_cast<int>(UniformInt(minInclusive, static_cast<int64_t>(maxExclusive) - 1));
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  const float value = min + (max - min) * NextFloat();
  // Rounding of the product can land on max; the range is half-open.
  return value < max ? value : std::nextafter(max, min);
}

double Random::Range(double min, double max) {
  if (!(max > min)) return min;
  const double value = min + (max - min) * NextDouble();
  return value < max ? value : std::nextafter(max, min);
}

Random& Random::Current() { return *CurrentSlot(); }

std::shared_ptr<Random> Random::SetCurrent(std::shared_ptr<Random> random) {
  if (!random) random = std::make_shared<Random>(0);
  return std::exchange(CurrentSlot(), std::move(random));
}

Random::ScopedCurrent::ScopedCurrent(std::shared_ptr<Random> random)
    : previous_(SetCurrent(std::move(random))) {}

Random::ScopedCurrent::~ScopedCurrent() { SetCurrent(std::move(previous_)); }

}  // namespace Engine
