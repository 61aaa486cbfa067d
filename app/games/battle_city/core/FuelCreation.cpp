/*
 * Places fuel pick-ups at intervals up to a limit and remembers their ids, so that OnContact can
 * recognise them.
 */
#include "app/games/battle_city/core/FuelCreation.h"

namespace Vornek::Quintar::BattleCity {

FuelCreation::FuelCreation(const FuelConfig& fuelConfig, CreateFn createObj, CollectFn onCollect)
    : _fuelConfig(fuelConfig), _createObj(std::move(createObj)), _onCollect(std::move(onCollect)) {}

void FuelCreation::TryCreate(double now) {
  if (static_cast<float>(_createCount) >= _fuelConfig.CreateLimit || now - _creationTime < _fuelConfig.CreationInterval)
    return;
  // A fractional CreationCount rounds up: 1.5 places two.
  for (int i = 0; static_cast<float>(i) < _fuelConfig.CreationCount; ++i) {
    auto id = _createObj();
    if (!id) return;
    _watched.insert(*id);
  }
  _creationTime = now;
  _createCount += 1;
}

bool FuelCreation::OnContact(uint32_t id) {
  // Erasing doubles as the lookup, so an unknown or already collected id returns false.
  if (!_watched.erase(id)) return false;
  _createCount -= 1;
  if (_onCollect) _onCollect(id);
  return true;
}

}  // namespace Vornek::Quintar::BattleCity
