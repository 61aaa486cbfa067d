// A simple player for tools and tests: leaves the base's row, lines up with the first enemy,
// turns towards it and stands still so the tank fires; with no enemy about it drives at
// random (through the given source, so a replay stays the same).
//
//   world.SetPadDirection(AutoPilot::ChooseDirection(world, hand));
#pragma once

#include "app/games/battle_city/core/BattleCityWorld.h"
#include "app/games/core/RandomSource.h"

namespace Vornek::Quintar::BattleCity::AutoPilot {

Vec2 ChooseDirection(const BattleCityWorld& world, Games::Core::RandomSource& hand);

}  // namespace Vornek::Quintar::BattleCity::AutoPilot
