/*
 * Keeps the fuel level between empty and a full tank and raises the low and empty callbacks as
 * ticks drain it.
 */
#include "app/games/battle_city/core/Fuel.h"

#include <algorithm>

namespace Vornek::Quintar::BattleCity {

Fuel::Fuel(const FuelConfig& fuelConfig, const StatesConfig& statesConfig)
    : _fuelConfig(fuelConfig), _statesConfig(statesConfig), _fuelLevel(fuelConfig.FuelStartValue) {}

void Fuel::Tick(const std::string& stage, GameState state) {
  if (_disposed || state != GameState::PLAYING) return;
  // In floats, as the asset's values are: 100 x (0.01 + 0.01) is exactly 2 a tick.
  const float drain =
      _fuelConfig.FuelStartValue * (_fuelConfig.DecreasedPercentPerSecond + _statesConfig.At(stage).fuelPercentPerSec);
  _fuelLevel -= drain;
  // At 2 a tick from 100, tick 35 leaves exactly 30 and stays silent; tick 36 leaves 28 and warns.
  if (!_isFuelCritLevel && _fuelLevel < FuelCritLevel) {
    _isFuelCritLevel = true;
    if (OnFuelCritLevel) OnFuelCritLevel();
  }
  if (_fuelLevel <= 0) {
    _fuelLevel = 0;
    if (OnFuelEnd) OnFuelEnd();
  }
}

void Fuel::RecoveryFuel() {
  // The cap discards any surplus: 90 plus half of a 100-unit tank gives 100.
  _fuelLevel =
      std::min(_fuelLevel + _fuelConfig.FuelStartValue * _fuelConfig.RecoveryPercent, _fuelConfig.FuelStartValue);
  if (_fuelLevel > FuelCritLevel) _isFuelCritLevel = false;
}

}  // namespace Vornek::Quintar::BattleCity
