// The fuel cans: while the game plays, a batch of CreationCount cans every CreationInterval
// seconds, as long as fewer than CreateLimit batches are on the field (a collected can
// counts one off). A can that cannot be placed (no free fuel spot) ends the batch without
// recording it. The owner reports the player's tank touching a can.
//
//   FuelCreation cans(config, [&] { return map.CreateFuel(); }, [&](uint32_t id) { ... });
//   cans.TryCreate(now);           // each frame while PLAYING
//   cans.OnContact(id);            // the player's tank touched item `id`
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "app/games/battle_city/core/BattleCityConfig.h"

namespace Vornek::Quintar::BattleCity {

class FuelCreation {
 public:
  using CreateFn = std::function<std::optional<uint32_t>()>;  // the new can's id; none: no spot left
  using CollectFn = std::function<void(uint32_t)>;

  FuelCreation(const FuelConfig& fuelConfig, CreateFn createObj, CollectFn onCollect);

  void TryCreate(double now);
  // True when `id` is a watched can: it is collected (counted off, no longer watched).
  bool OnContact(uint32_t id);
  int CreateCount() const { return _createCount; }

 private:
  const FuelConfig& _fuelConfig;
  CreateFn _createObj;
  CollectFn _onCollect;
  double _creationTime = 0;
  int _createCount = 0;
  std::set<uint32_t> _watched;
};

}  // namespace Vornek::Quintar::BattleCity
