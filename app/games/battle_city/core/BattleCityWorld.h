// One game of the tank game, whole and without an engine: the map built from the assets,
// the manager started, the tanks and bullets on physics steps and the rest on frames. The
// game's draws go through the RandomSource it is given and its delays run on its own game
// clock (the frame times added up), so one seed and the same frames and pad input replay
// the same game.
//
//   BattleCityWorld world(assets, random, listener);
//   world.StartGame();
//   world.SetPadDirection({0, 1});
//   world.FixedStep(0.02); world.Update(1.0 / 60);
#pragma once

#include <memory>
#include <set>

#include "app/games/battle_city/core/BattleCityConfig.h"
#include "app/games/battle_city/core/Battlefield.h"
#include "app/games/battle_city/core/Combat.h"
#include "app/games/battle_city/core/Listener.h"
#include "app/games/battle_city/core/MapCreation.h"
#include "app/games/battle_city/core/PlayerManager.h"
#include "app/games/core/RandomSource.h"

namespace Vornek::Quintar::BattleCity {

struct BattleCityAssets {
  MapsConfig maps;
  StatesConfig states;
  ScoreConfig score;
  std::shared_ptr<PlayerConfig> player = std::make_shared<PlayerConfig>();  // written while boosts run
  FuelConfig fuel;
  BoostsConfig boosts;
  MapCreation::Settings map;
  std::set<Boosts::BoostType> icons{Boosts::BoostType::STONE, Boosts::BoostType::SHIELD,
                                    Boosts::BoostType::SPEED_SHOOT};
  double effectDuration = 0.4;
};

class BattleCityWorld {
 public:
  // Throws BattleCityConfigError or std::out_of_range for assets that cannot give a game.
  BattleCityWorld(BattleCityAssets assets, Games::Core::RandomSource& random, Listener& listener);
  BattleCityWorld(const BattleCityWorld&) = delete;
  BattleCityWorld& operator=(const BattleCityWorld&) = delete;

  void StartGame() { _manager.StartGame(); }
  void UpdatePause(bool paused) { _manager.UpdatePause(paused); }
  void OnGameOverExternal() { _manager.OnGameOverExternal(); }
  void SetPadDirection(Vec2 direction) { _combat.SetPadDirection(direction); }

  void FixedStep(double step) { _combat.FixedStep(step); }
  // One frame: the map's spawning while PLAYING, the manager's frame, then the delays that
  // came due, then what has expired goes.
  void Update(double frameTime);

  const Battlefield& Field() const { return _field; }
  Battlefield& MutableField() { return _field; }
  const PlayerManager& Manager() const { return _manager; }
  PlayerManager& MutableManager() { return _manager; }
  const MapCreation& Map() const { return _map; }
  MapCreation& MutableMap() { return _map; }
  Combat& MutableCombat() { return _combat; }
  const BattleCityAssets& Assets() const { return _assets; }

 private:
  BattleCityAssets _assets;
  Battlefield _field;
  // The map goes after the manager, whose end actions put the base's walls back.
  MapCreation _map;
  PlayerManager _manager;
  Combat _combat;
};

}  // namespace Vornek::Quintar::BattleCity
