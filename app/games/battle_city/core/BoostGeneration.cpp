/*
 * Spawns boost pick-ups within a total limit and a limit per type, and gives the room back when
 * one is collected. TryGenerate records each placed id with its type, and OnContact uses that
 * record to undo the same counts.
 */
#include "app/games/battle_city/core/BoostGeneration.h"

#include "app/games/battle_city/core/RandomWithChance.h"

namespace Vornek::Quintar::BattleCity {

BoostGeneration::BoostGeneration(const BoostsConfig& config, Games::Core::RandomSource& random, CreateFn createObj,
                                 CollectFn onCollect)
    : _config(config), _random(random), _createObj(std::move(createObj)), _onCollect(std::move(onCollect)) {
  for (auto type : Boosts::ALL_BOOSTS) _generatedMap[type] = 0;
}

void BoostGeneration::TryGenerate(double now) {
  if (static_cast<float>(_currentSpawnedBoosters) >= _config.MaxSpawnedBoosters ||
      now - _lastGenerationTime < _config.RespawnIntervalPerSec)
    return;
  const BoostType type = Utils::RandomWithChance::CalculateRandomWithChanceCount(
      _config.GenerationProbability, BoostType::SPEED_SHOOT,
      [this](BoostType t) { return _generatedMap[t] < _config.LimitOf(t); }, _random);
  auto id = _createObj(type);
  // Leaving before the time is stamped means the next call tries again at once instead of waiting
  // another interval.
  if (!id) return;
  _generatedMap[type] += 1;
  _lastGenerationTime = now;
  _currentSpawnedBoosters += 1;
  _watched[*id] = type;
}

bool BoostGeneration::OnContact(uint32_t id, double now) {
  auto it = _watched.find(id);
  if (it == _watched.end()) return false;
  const BoostType type = it->second;
  // A full field waited: the next pick-up comes a whole interval after this one.
  if (static_cast<float>(_currentSpawnedBoosters) >= _config.MaxSpawnedBoosters) _lastGenerationTime = now;
  _generatedMap[type] -= 1;
  // The id is forgotten before the callback runs, so a repeated contact returns false and is not
  // counted twice.
  _watched.erase(it);
  if (_currentSpawnedBoosters > 0) _currentSpawnedBoosters -= 1;
  if (_onCollect) _onCollect(id, type);
  return true;
}

}  // namespace Vornek::Quintar::BattleCity
