/*
 * Works from the field as it stands on each call and remembers nothing between calls.
 */
#include "app/games/battle_city/core/AutoPilot.h"

#include <cmath>

namespace Vornek::Quintar::BattleCity::AutoPilot {

Vec2 ChooseDirection(const BattleCityWorld& world, Games::Core::RandomSource& hand) {
  const Tank* player = world.Field().Player();
  if (!player) return {};
  if (player->position.y < -3.5f) return {0, 1};  // out of the base's row first
  for (const auto& [id, tank] : world.Field().tanks) {
    if (tank.isPlayer) continue;
    const float dx = tank.position.x - player->position.x, dy = tank.position.y - player->position.y;
    // Within 0.3 tiles the columns count as lined up, so the tank does not jitter sideways.
    if (std::fabs(dx) > 0.3f) return {dx > 0 ? 1.0f : -1.0f, 0};
    const Facing towards = dy > 0 ? Facing::Up : Facing::Down;
    return player->facing == towards ? Vec2{} : Vec2{0, dy > 0 ? 1.0f : -1.0f};
  }
  static constexpr Vec2 directions[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  // Index 0 is standing still; the source is drawn from only when no enemy is left.
  return directions[hand.Below(5)];
}

}  // namespace Vornek::Quintar::BattleCity::AutoPilot
