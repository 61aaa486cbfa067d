/*
 * Wires the field, map, manager and combat into one game and sets the order of their work in a
 * frame.
 */
#include "app/games/battle_city/core/BattleCityWorld.h"

namespace Vornek::Quintar::BattleCity {

namespace {
Battlefield& Prepared(Battlefield& field, double effectDuration) {
  field.effectDuration = effectDuration;
  return field;
}
}  // namespace

// The field gets its effect duration before the map sees it. Hooks and pickups are in place before
// the manager starts the map.
BattleCityWorld::BattleCityWorld(BattleCityAssets assets, Games::Core::RandomSource& random, Listener& listener)
    : _assets(std::move(assets)),
      _map(Prepared(_field, _assets.effectDuration), random, _assets.maps, _assets.states, _assets.map),
      _manager(_field, listener,
               {_assets.states, _assets.score,
                _assets.player ? *_assets.player : throw BattleCityConfigError("BattleCity: no player config"),
                _assets.fuel, _assets.boosts, _assets.icons}),
      _combat(_field, _map, _manager, random) {
  _map.SetHooks({[this](Tank& tank) { _combat.OnTankStarted(tank); }, [this](uint32_t id) { _combat.Die(id); }});
  _map.BuildPickups(_manager, _assets.fuel, _assets.boosts);
  _manager.Start(_map);
}

void BattleCityWorld::Update(double frameTime) {
  // The clock moves first, so a delay falling due within this frame runs in this frame.
  _field.Advance(frameTime);
  if (_manager.CurrentGameState() == GameState::PLAYING) _map.Update(_manager.Stage());
  _manager.Update(frameTime);
  _field.RunDue();
  _field.SweepExpired();
}

}  // namespace Vornek::Quintar::BattleCity
