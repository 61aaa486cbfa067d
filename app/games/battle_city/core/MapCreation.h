// The tank game's map: builds the field when the game is made (the edge ring, the base's
// five walls with the steel barriers that replace them under the stone boost, the player's
// spawn, the heart, then one of the maps' tiles picked at random, its codes 5 and 6 kept
// as boost and fuel spots), places the enemies' spawn effects under the stage's quotas,
// hatches tanks from spawn effects, turns the base to steel and back, and places and
// takes back the fuel cans and boost pick-ups.
//
//   MapCreation map(field, random, maps, states, {});   // the map is built
//   map.BuildPickups(manager, fuelConfig, boostsConfig);
//   map.Update(manager.Stage());                         // each frame while PLAYING
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/games/battle_city/core/BattleCityConfig.h"
#include "app/games/battle_city/core/Battlefield.h"
#include "app/games/battle_city/core/BoostGeneration.h"
#include "app/games/battle_city/core/FuelCreation.h"
#include "app/games/core/RandomSource.h"

namespace Vornek::Quintar::BattleCity {

class PlayerManager;

class MapCreation {
 public:
  static constexpr double BORN_SECONDS = 0.8;
  static constexpr Vec2 PLAYER_SPAWN{-2, -6};
  static constexpr Vec2 HEART_POSITION{0, -6};

  struct Settings {
    std::pair<int, int> HorizontalRange{-4, 5};  // x limits of tank movement
    double _enemyCreationDelaySeconds = 1;
    std::vector<int> _enemySpawnArea{-6, 0, 6};  // x of the enemy spawn points, at y = 6
    std::vector<EnemyKind> enemyAssetList;       // by enemy kind index
  };
  struct Hooks {
    std::function<void(Tank&)> onTankStarted;  // a tank hatched
    std::function<void(uint32_t)> sendDie;     // "Die" to a tank
  };

  // Builds the map. Throws std::out_of_range for a cell code without an item or no maps,
  // BattleCityConfigError for settings that cannot give a game.
  MapCreation(Battlefield& field, Games::Core::RandomSource& random, const MapsConfig& maps, const StatesConfig& states,
              Settings settings);
  MapCreation(const MapCreation&) = delete;
  MapCreation& operator=(const MapCreation&) = delete;

  void SetHooks(Hooks hooks) { _hooks = std::move(hooks); }
  // The fuel cans and the boost pick-ups, with the manager that collects them.
  void BuildPickups(PlayerManager& manager, const FuelConfig& fuelConfig, const BoostsConfig& boostsConfig);

  // A new spawn effect of the player's tank (a respawn).
  void SpawnPlayer() { PlaceBorn(PLAYER_SPAWN, true); }
  uint32_t CreateItem(ItemKind kind, Vec2 position, bool underMap = true);
  Vec2 IgnorePosition(Vec2 position);
  bool IsPositionIgnored(Vec2 position) const;
  void DefenceBase();
  void StopDefenceBase();
  void BarriersDestroyEnemies();

  // Each frame while PLAYING: fuel cans, boost pick-ups, then the enemy spawn.
  void Update(const std::string& stage);
  void TryCreateEnemy(const std::string& stage);
  // The player's tank touched item `id`: a fuel can or boost pick-up is collected.
  void OnPlayerContact(uint32_t id);

  const Settings& GetSettings() const { return _settings; }
  const std::vector<Vec2>& BoostersPositions() const { return _boostersPositionsList; }
  const std::vector<Vec2>& FuelsPositions() const { return _fuelsPositionsList; }
  const std::vector<uint32_t>& WallsInBase() const { return _wallsInBase; }
  const std::vector<uint32_t>& BarriersInBase() const { return _barriersInBase; }
  const std::vector<uint32_t>& EnemyCount() const { return _enemyCount; }
  size_t MapIndex() const { return _mapIndex; }
  const FuelCreation* GetFuelCreation() const { return _fuelCreation.get(); }
  const BoostGeneration* GetBoostGeneration() const { return _boostGeneration.get(); }

 private:
  void PlaceBorn(Vec2 position, bool isPlayer);
  void Hatch(uint32_t bornId);
  std::optional<int> ChooseEnemyKind(const std::string& stage, std::function<void()>& onEnemyDie);
  std::optional<uint32_t> CreateFuel();
  std::optional<uint32_t> CreateBoost(Boosts::BoostType type);
  Vec2 TakeSpot(std::vector<Vec2>& spots);
  void StartCollect(uint32_t id);

  Battlefield& _field;
  Games::Core::RandomSource& _random;
  const StatesConfig& _states;
  Settings _settings;
  Hooks _hooks;
  PlayerManager* _manager = nullptr;
  size_t _mapIndex = 0;
  std::vector<Vec2> _ignoredPositions;
  std::vector<Vec2> _boostersPositionsList;
  std::vector<Vec2> _fuelsPositionsList;
  std::vector<uint32_t> _wallsInBase;
  std::vector<uint32_t> _barriersInBase;
  std::unique_ptr<BoostGeneration> _boostGeneration;
  std::unique_ptr<FuelCreation> _fuelCreation;
  std::vector<uint32_t> _enemyCount;  // live enemies per kind index
  double _lastEnemyCreationTime = 0;
};

}  // namespace Vornek::Quintar::BattleCity
