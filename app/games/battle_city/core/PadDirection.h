// The touch pad's arithmetic: the pointer's offset from where it went down gives the
// tank's direction, (0, 0) inside the dead zone, else the unit offset with only its larger
// component kept (a diagonal of exactly 45 degrees counts as vertical); past the outer
// radius the down point follows the finger.
//
//   auto pad = PadDirection::Evaluate(down, current, 20, 120);
//   tank.SetPadDirection(pad.direction);   // and draw the knob at pad.down
#pragma once

#include "app/games/battle_city/core/BattleCityTypes.h"

namespace Vornek::Quintar::BattleCity {

struct PadDirection {
  Vec2 direction;
  Vec2 down;  // the down point, moved after the finger when it went past maxDistance

  static PadDirection Evaluate(Vec2 down, Vec2 current, float minDistance, float maxDistance);
};

}  // namespace Vornek::Quintar::BattleCity
