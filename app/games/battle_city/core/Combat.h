// The tanks and bullets of the tank game, each physics step while PLAYING: the player's
// tank drives along the pad's direction and fires by itself while standing still, the
// enemies drive and fire at random, bullets fly and act on what they touch (by its tag),
// and the "Die" message reaches the player's tank (its shield takes one hit), the enemies
// (hit points, then points for the kill) and the heart.
//
//   Combat combat(field, map, manager, random);
//   combat.SetPadDirection({1, 0});
//   combat.FixedStep(0.02);
#pragma once

#include <cstdint>

#include "app/games/battle_city/core/Battlefield.h"
#include "app/games/battle_city/core/MapCreation.h"
#include "app/games/battle_city/core/PlayerManager.h"
#include "app/games/core/RandomSource.h"

namespace Vornek::Quintar::BattleCity {

class Combat {
 public:
  static constexpr float PLAYER_BULLET_OFFSET = 0.55f;
  static constexpr float ENEMY_BULLET_OFFSET = 0.65f;
  static constexpr float BULLET_SPEED = 9;  // tiles per second

  Combat(Battlefield& field, MapCreation& map, PlayerManager& manager, Games::Core::RandomSource& random);

  // The touch pad's direction, (0, 0) when released.
  void SetPadDirection(Vec2 direction) { _padDirection = direction; }
  Vec2 PadDirection() const { return _padDirection; }

  // A tank hatched from its spawn effect.
  void OnTankStarted(Tank& tank);
  void FixedStep(double step);
  // The "Die" message.
  void Die(uint32_t tankId);
  void HeartDie(uint32_t itemId);

 private:
  void StepPlayer(Tank& tank, double step);
  void MovePlayer(Tank& tank, double step);
  void TryFire(Tank& tank);
  void StepEnemy(Tank& tank, double step);
  void MoveEnemy(Tank& tank, double step);
  void Shoot(const Tank& tank, bool isPlayerBullet);
  void StepBullets(double step);
  void Contact(Bullet& bullet);
  void PlayerDie(Tank& tank);
  void EnemyDie(uint32_t tankId);
  double Hundredths(uint64_t from, uint64_t to);

  Battlefield& _field;
  MapCreation& _map;
  PlayerManager& _manager;
  Games::Core::RandomSource& _random;
  Vec2 _padDirection;
};

}  // namespace Vornek::Quintar::BattleCity
