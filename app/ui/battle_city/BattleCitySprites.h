// The tank game's pictures, drawn in code and registered under the keys the scene names
// (no image files ship): tiles, the heart, the pick-ups, the tanks in four facings, the
// bullet, the explosions and the stage grounds. 32 pixels a tile.
//
//   BattleCitySprites::Register();
//   renderer->SetSprite(BattleCitySprites::Tank("player", Facing::Left));
#pragma once

#include <string>

#include "app/games/battle_city/core/BattleCityTypes.h"

namespace Vornek::Quintar::UI::BattleCitySprites {

// Registers (or replaces) every picture.
void Register();
// The key of a tank skin's picture for a facing ("player", "enemy0", "enemy1", "wreck").
std::string Tank(const std::string& skin, BattleCity::Facing facing);

}  // namespace Vornek::Quintar::UI::BattleCitySprites
