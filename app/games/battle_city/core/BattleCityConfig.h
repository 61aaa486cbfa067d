// The tank game's tuning assets, as the editor sets them: the stages in play order, the
// score bonuses, the player's tank, the fuel, the boosts, the maps and the enemy kinds.
// `PlayerConfig` is written while a game runs (shield, shot interval) and put back when the
// game ends, so it is shared by pointer with whoever keeps the asset.
//
//   StatesConfig states{{{"stage1", {.scoreNeed = 0, .enemyLimit = 3, .enemyCount = {3}}}}};
//   states.Init();
//   states.FindNextScoreNeeded("stage1");
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/games/battle_city/core/BattleCityTypes.h"

namespace Vornek::Quintar::BattleCity {

struct StateData {
  int scoreNeed = 0;                 // the score at which the stage begins
  uint32_t enemyLimit = 0;           // most live enemies in total
  std::vector<uint32_t> enemyCount;  // most live enemies per enemy kind index
  uint32_t enemyKillScoreBonus = 1;  // multiplier of kill points
  float fuelPercentPerSec = 0;       // extra fuel use, fraction of a full tank
  std::string backgroundSprite;
};

// A stage's data in one call (the assets and tests list their stages this way).
inline StateData MakeStage(int scoreNeed, uint32_t enemyLimit, std::vector<uint32_t> enemyCount, uint32_t killBonus,
                           float fuelPercentPerSec = 0, std::string backgroundSprite = {}) {
  StateData data;
  data.scoreNeed = scoreNeed;
  data.enemyLimit = enemyLimit;
  data.enemyCount = std::move(enemyCount);
  data.enemyKillScoreBonus = killBonus;
  data.fuelPercentPerSec = fuelPercentPerSec;
  data.backgroundSprite = std::move(backgroundSprite);
  return data;
}

class StatesConfig {
 public:
  // Stage name -> data, in play order.
  std::vector<std::pair<std::string, StateData>> states;
  std::string _last;

  // Records the last stage's name.
  void Init();
  bool IsLast(const std::string& stage) const;
  // The following stage, or the same one when it is the last.
  std::pair<std::string, const StateData*> FindNextState(const std::string& stage) const;
  // The following stage's scoreNeed, or the stage's own when it is the last.
  int FindNextScoreNeeded(const std::string& stage) const;
  // Throws BattleCityConfigError naming the stage when it has no entry.
  const StateData& At(const std::string& stage) const;

 private:
  size_t IndexOf(const std::string& stage) const;
};

struct ScoreConfig {
  int SaveLifeBonus = 0;                          // per remaining life
  int SaveBaseBonus = 0;                          // the heart still stands
  std::map<std::string, int> KillEnemyBonus;      // enemy kind name -> points
  std::map<std::string, int> CompleteStateBonus;  // stage name -> points
};

struct PlayerConfig {
  float ShootInterval = 0.5f;  // seconds
  float MoveSpeed = 3;         // tiles per second
  int LifeCount = 2;
  int ShootLimit = 2;   // most player bullets alive
  int ShieldCount = 0;  // written while a game runs
};

struct FuelConfig {
  float CreateLimit = 2;
  float CreationInterval = 10;  // seconds
  float CreationCount = 1;
  float FuelStartValue = 100;  // a full tank
  float DecreasedPercentPerSecond = 0.01f;
  float RecoveryPercent = 0.5f;
};

struct BoostsConfig {
  // Walked in this order by the weighted pick.
  std::vector<std::pair<Boosts::BoostType, int>> GenerationProbability;
  std::map<Boosts::BoostType, int> GenerationLimit;  // most pick-ups of a type on the field
  std::map<Boosts::BoostType, float> BoostsTime;     // seconds
  float RespawnIntervalPerSec = 8;
  float SpeedShootInterval = 0.2f;
  float MaxSpawnedBoosters = 2;

  // Throws BattleCityConfigError naming the type when it has no entry.
  int LimitOf(Boosts::BoostType type) const;
  float TimeOf(Boosts::BoostType type) const;
};

// 169 cell codes of a 13 x 13 map, column by column: code i lies at x = -6 + i / 13,
// y = 6 - i % 13 (the first 13 are the left column from the top).
struct MapData {
  std::vector<int> blocksData;

  // From 13 rows of 13 characters, top row first; a digit is its code, '.' is 0 and
  // 'a'... 'c' are 10... 12. Throws BattleCityConfigError for another shape or character.
  static MapData FromRows(const std::array<std::string, 13>& rows);
};

struct MapsConfig {
  std::vector<MapData> maps;
};

// One entry of the spawn effect's enemy asset list.
struct EnemyKind {
  std::string type;  // key of ScoreConfig::KillEnemyBonus
  float moveSpeed = 2;
  int hp = 1;
};

}  // namespace Vornek::Quintar::BattleCity
