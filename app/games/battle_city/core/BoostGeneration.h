// The boost pick-ups: while the game plays, one every RespawnIntervalPerSec seconds while
// fewer than MaxSpawnedBoosters lie on the field, its type a weighted pick among the types
// still below their GenerationLimit (SPEED_SHOOT when none is). A pick-up that cannot be
// placed (no free boost spot) is not counted, so the limits stay true. The owner reports
// the player's tank touching a pick-up.
//
//   BoostGeneration boosts(config, random, [&](BoostType t) { return map.CreateBoost(t); }, collect);
//   boosts.TryGenerate(now);       // each frame while PLAYING
//   boosts.OnContact(id, now);     // the player's tank touched item `id`
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "app/games/battle_city/core/BattleCityConfig.h"
#include "app/games/core/RandomSource.h"

namespace Vornek::Quintar::BattleCity {

class BoostGeneration {
 public:
  using BoostType = Boosts::BoostType;
  using CreateFn = std::function<std::optional<uint32_t>(BoostType)>;  // none: no spot left
  using CollectFn = std::function<void(uint32_t, BoostType)>;

  BoostGeneration(const BoostsConfig& config, Games::Core::RandomSource& random, CreateFn createObj,
                  CollectFn onCollect);

  // Throws BattleCityConfigError when a type that can be picked has no GenerationLimit.
  void TryGenerate(double now);
  // True when `id` is a watched pick-up: it is collected.
  bool OnContact(uint32_t id, double now);

  unsigned CurrentSpawnedBoosters() const { return _currentSpawnedBoosters; }
  int GeneratedCount(BoostType type) const { return _generatedMap.at(type); }

 private:
  const BoostsConfig& _config;
  Games::Core::RandomSource& _random;
  CreateFn _createObj;
  CollectFn _onCollect;
  double _lastGenerationTime = 0;
  std::map<BoostType, int> _generatedMap;
  unsigned _currentSpawnedBoosters = 0;
  std::map<uint32_t, BoostType> _watched;
};

}  // namespace Vornek::Quintar::BattleCity
