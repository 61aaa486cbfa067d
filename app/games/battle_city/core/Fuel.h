// The tank's fuel: full at the start, drained on every tick of its owner's one-second timer
// while the game is PLAYING (a fraction of a full tank per second, more in later stages),
// warning once when it first falls below FuelCritLevel and ending the game at 0; a refill
// adds a fraction of a full tank and re-arms the warning once the level is above it again.
//
//   Fuel fuel(fuelConfig, statesConfig);
//   fuel.OnFuelEnd = [&] { Defeat(); };
//   fuel.Tick("stage1", GameState::PLAYING);   // once a second
#pragma once

#include <functional>
#include <string>

#include "app/games/battle_city/core/BattleCityConfig.h"

namespace Vornek::Quintar::BattleCity {

class Fuel {
 public:
  static constexpr float FuelCritLevel = 30;  // fuel units, not a fraction

  Fuel(const FuelConfig& fuelConfig, const StatesConfig& statesConfig);

  std::function<void()> OnFuelCritLevel;
  std::function<void()> OnFuelEnd;  // on every tick while the level stays at 0

  float FuelLevel() const { return _fuelLevel; }
  // One second passed (the owner's timer). Throws BattleCityConfigError for an unknown stage.
  void Tick(const std::string& stage, GameState state);
  void RecoveryFuel();
  // Ends the ticks: a disposed fuel drains no more.
  void Dispose() { _disposed = true; }

 private:
  const FuelConfig& _fuelConfig;
  const StatesConfig& _statesConfig;
  float _fuelLevel;
  bool _isFuelCritLevel = false;
  bool _disposed = false;
};

}  // namespace Vornek::Quintar::BattleCity
