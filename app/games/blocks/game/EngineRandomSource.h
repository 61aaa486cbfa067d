// The model's random source over an engine generator: one game draws all its rule numbers
// (waves, colours, turns, diamonds) from its own seeded generator, so the same seed and the
// same drops give the same game, whatever else draws numbers meanwhile.
#pragma once

#include <memory>

#include "app/games/blocks/core/RandomSource.h"
#include "engine/Random.h"

namespace Vornek::Quintar::Blocks {

class EngineRandomSource final : public RandomSource {
 public:
  explicit EngineRandomSource(std::shared_ptr<Engine::Random> random) : _random(std::move(random)) {}

  uint64_t Below(uint64_t bound) override {
    if (bound <= 1) return 0;
    return static_cast<uint64_t>(_random->UniformInt(0, static_cast<int64_t>(bound - 1)));
  }

 private:
  std::shared_ptr<Engine::Random> _random;
};

}  // namespace Vornek::Quintar::Blocks
