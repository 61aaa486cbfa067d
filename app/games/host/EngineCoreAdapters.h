// A game model's injected random source and scheduler over the engine: draws from a
// generator of the game's own (seeded from the engine's, so one seed gives one game) and
// delays on the game clock, owned by the Pm that registers the scheduler (its disposal
// cancels what has not fired, so an action never runs on a model that is gone).
//
//   _scheduler = AddUnsafe(std::make_shared<Games::EngineScheduler>());
//   _random = std::make_shared<Games::EngineRandom>(Engine::Random::Current().NextU64());
#pragma once

#include <memory>

#include "app/games/core/RandomSource.h"
#include "app/games/core/Scheduler.h"
#include "app/games/host/GameDelays.h"
#include "engine/Random.h"

namespace Vornek::Quintar::Games {

class EngineRandom final : public Core::RandomSource {
 public:
  explicit EngineRandom(uint64_t seed) : _random(seed) {}

  uint64_t Below(uint64_t bound) override {
    if (bound <= 1) return 0;
    return static_cast<uint64_t>(_random.UniformInt(0, static_cast<int64_t>(bound - 1)));
  }
  float Unit() override { return static_cast<float>(_random.NextDouble()); }

 private:
  Engine::Random _random;
};

class EngineScheduler final : public Core::Scheduler, public ::Rx::IDisposable {
 public:
  void After(double seconds, std::function<void()> action) override { _delays.After(seconds, std::move(action)); }
  void Dispose() override { _delays.Dispose(); }

 private:
  GameDelays _delays;
};

}  // namespace Vornek::Quintar::Games
