/*
 * Turns a drag into a direction along one axis and, for a long drag, a shifted start point,
 * keeping no state between calls.
 */
#include "app/games/battle_city/core/PadDirection.h"

#include <cmath>

namespace Vornek::Quintar::BattleCity {

PadDirection PadDirection::Evaluate(Vec2 down, Vec2 current, float minDistance, float maxDistance) {
  Vec2 v = current - down;
  float length = v.Length();
  if (length < minDistance) return {{}, down};
  if (length > maxDistance) {
    // With down (0, 0), current (200, 0) and maxDistance 120, down moves to (80, 0).
    down = current - v * (maxDistance / length);
    v = current - down;
    length = v.Length();
  }
  if (length <= 1e-5f) return {{}, down};
  const Vec2 unit = v * (1 / length);
  const Vec2 direction = std::fabs(unit.x) > std::fabs(unit.y) ? Vec2{unit.x, 0} : Vec2{0, unit.y};
  return {direction, down};
}

}  // namespace Vornek::Quintar::BattleCity
