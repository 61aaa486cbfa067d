/*
 * Advances the fight by one fixed step: tanks act in id order, then the bullets fly and their hits
 * are resolved. Tanks turn through Face, which keeps facing, bullet angle and bullet offset in
 * agreement for Shoot to use. Hits pass from Contact to PlayerDie, EnemyDie or HeartDie, which
 * change the field and report to the manager. Since the game state can change on the way, it is
 * read again between tanks and between bullets.
 */
#include "app/games/battle_city/core/Combat.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Vornek::Quintar::BattleCity {

namespace {
void Face(Tank& tank, Facing facing, float offset) {
  tank.facing = facing;
  tank.bulletAngle = BulletAngleOf(facing);
  tank.bulletOffset = DirectionOf(facing) * offset;
}
}  // namespace

Combat::Combat(Battlefield& field, MapCreation& map, PlayerManager& manager, Games::Core::RandomSource& random)
    : _field(field), _map(map), _manager(manager), _random(random) {}

// Both ends are included: (10, 390) draws one of 381 values and gives 0.10 to 3.90 seconds.
double Combat::Hundredths(uint64_t from, uint64_t to) {
  return static_cast<double>(from + _random.Below(to - from + 1)) * 0.01;
}

void Combat::OnTankStarted(Tank& tank) {
  if (tank.isPlayer) {
    Face(tank, Facing::Up, PLAYER_BULLET_OFFSET);
    if (_manager.CurrentGameState() == GameState::PLAYING) _manager.PlayOneShot(Sound::PlayerTankSpawn);
    return;
  }
  Face(tank, Facing::Up, ENEMY_BULLET_OFFSET);
  // A random first wait of 0 to 5 s keeps enemies that start together from firing in unison.
  tank._attackTime = Hundredths(0, 500);
}

void Combat::FixedStep(double step) {
  if (_manager.CurrentGameState() != GameState::PLAYING) return;
  // Walking a copy of the ids keeps the loop valid when a tank's step adds or removes tanks; one
  // added meanwhile first acts on the next step.
  std::vector<uint32_t> ids;
  for (const auto& [id, tank] : _field.tanks) ids.push_back(id);
  for (uint32_t id : ids) {
    auto it = _field.tanks.find(id);
    if (it == _field.tanks.end()) continue;
    if (it->second.isPlayer) {
      if (!it->second._isDestroyed) StepPlayer(it->second, step);
    } else {
      StepEnemy(it->second, step);
    }
    if (_manager.CurrentGameState() != GameState::PLAYING) return;
  }
  StepBullets(step);
}

void Combat::StepPlayer(Tank& tank, double step) {
  MovePlayer(tank, step);
  const auto& config = _manager.GetPlayerConfig();
  // The wait also counts while the bullet limit is reached. Once it is over, a driving tank keeps
  // its shot ready, because TryFire returns without resetting timeVal, and fires on the first step
  // with the pad released.
  if (static_cast<int>(_field.PlayerBulletCount()) < config.ShootLimit && tank.timeVal >= config.ShootInterval)
    TryFire(tank);
  else
    tank.timeVal += step;
  // Contact with an item may remove the tank, so its id and position are copied first and the
  // reference is not used afterwards.
  const uint32_t id = tank.id;
  const Vec2 position = tank.position;
  for (uint32_t itemId : _field.ItemsOverlapping(position, Battlefield::TANK_SIZE)) {
    _map.OnPlayerContact(itemId);
    if (!_field.tanks.contains(id)) return;
  }
}

void Combat::MovePlayer(Tank& tank, double step) {
  const Vec2 d = tank._isDestroyed ? Vec2{} : _padDirection;
  const auto [min, max] = _map.GetSettings().HorizontalRange;
  const float x = tank.position.x;
  // With a range of 0 to 13 the tank is held at x = 0 and x = 12. Returning here also leaves its
  // facing and the engine sounds as they were.
  if ((d.x < 0 && x - static_cast<float>(min) <= 0) || (d.x > 0 && static_cast<float>(max) - x <= 1)) return;
  const float distance = _manager.GetPlayerConfig().MoveSpeed * static_cast<float>(step);
  // MoveTank takes one axis at a time, so the horizontal part wins on a diagonal: a pad at (0.6,
  // -0.8) drives right at 0.6 of the speed.
  if (d.x != 0) {
    Face(tank, d.x < 0 ? Facing::Left : Facing::Right, PLAYER_BULLET_OFFSET);
    _field.MoveTank(tank, {d.x * distance, 0});
  } else if (d.y != 0) {
    Face(tank, d.y < 0 ? Facing::Down : Facing::Up, PLAYER_BULLET_OFFSET);
    _field.MoveTank(tank, {0, d.y * distance});
  }
  tank.moving = std::fabs(d.x) > 0.05f || std::fabs(d.y) > 0.05f;
  if (tank.moving) {
    _manager.StopSound(Sound::PlayerTankIdle);
    _manager.PlayLoop(Sound::PlayerTankMove);
  } else {
    _manager.StopSound(Sound::PlayerTankMove);
    _manager.PlayLoop(Sound::PlayerTankIdle);
  }
}

void Combat::TryFire(Tank& tank) {
  // The tank shoots by itself while it stands still.
  if (tank._isDestroyed || _padDirection.x != 0 || _padDirection.y != 0) return;
  const float length = tank.bulletOffset.Length();
  // Sets the offset's length while keeping its direction; the check avoids dividing by zero.
  if (length > 0) tank.bulletOffset = tank.bulletOffset * (PLAYER_BULLET_OFFSET / length);
  Shoot(tank, true);
  _manager.PlayOneShot(Sound::PlayerTankShot);
  _manager.Feedback(Haptic::RIGID_IMPACT);
  tank.timeVal = 0;
}

void Combat::Shoot(const Tank& tank, bool isPlayerBullet) {
  Bullet bullet;
  bullet.id = _field.NextId();
  bullet.isPlayerBullet = isPlayerBullet;
  bullet.position = tank.position + tank.bulletOffset;
  bullet.direction = tank.facing;
  _field.bullets[bullet.id] = bullet;
}

void Combat::StepEnemy(Tank& tank, double step) {
  if (tank._moveTime > 0) {
    MoveEnemy(tank, step);
    tank._moveTime -= step;
  } else {
    auto& list = tank.moveWhereList;
    // The shuffle does not change the odds, but its draws come from the shared random source, so
    // dropping it would alter every later draw of a replay.
    for (size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[static_cast<size_t>(_random.Below(i))]);
    // Repeated entries act as weights: of 13, down has 4, right and left 3 each, up 2 and standing
    // still 1.
    tank._moveWhere = list[static_cast<size_t>(_random.Below(list.size()))];
    tank._moveTime = Hundredths(0, 150);
  }
  // The attack timer runs apart from the movement, so an enemy can also fire while standing still
  // or blocked.
  if (tank._attackTime > 0) {
    tank._attackTime -= step;
  } else {
    Shoot(tank, false);
    tank._attackTime = Hundredths(10, 390);
  }
}

void Combat::MoveEnemy(Tank& tank, double step) {
  const auto [min, max] = _map.GetSettings().HorizontalRange;
  const float distance = tank._moveSpeed * static_cast<float>(step);
  const float x = tank.position.x;
  switch (tank._moveWhere) {
    case 1:
      if (static_cast<float>(max) - x <= 1) return;
      Face(tank, Facing::Right, ENEMY_BULLET_OFFSET);
      _field.MoveTank(tank, {distance, 0});
      return;
    case 2:
      Face(tank, Facing::Up, ENEMY_BULLET_OFFSET);
      _field.MoveTank(tank, {0, distance});
      return;
    case 3:
      if (x - static_cast<float>(min) <= 0) return;
      Face(tank, Facing::Left, ENEMY_BULLET_OFFSET);
      _field.MoveTank(tank, {-distance, 0});
      return;
    case 4:
      Face(tank, Facing::Down, ENEMY_BULLET_OFFSET);
      _field.MoveTank(tank, {0, -distance});
      return;
    default: return;
  }
}

void Combat::StepBullets(double step) {
  // A step of 0.02 s moves a bullet 0.18 tiles, less than its size of 0.2, so its successive boxes
  // overlap and leave no gap.
  const float distance = BULLET_SPEED * static_cast<float>(step);
  for (auto& [id, bullet] : _field.bullets)
    if (!bullet._isDestroyed) bullet.position = bullet.position + DirectionOf(bullet.direction) * distance;
  std::vector<uint32_t> ids;
  for (const auto& [id, bullet] : _field.bullets) ids.push_back(id);
  for (uint32_t id : ids) {
    auto it = _field.bullets.find(id);
    if (it != _field.bullets.end() && !it->second._isDestroyed) Contact(it->second);
    if (_manager.CurrentGameState() == GameState::GAME_OVER) break;
  }
  // Spent bullets are only flagged during the loop and erased here, which keeps the references and
  // ids used by Contact valid.
  std::erase_if(_field.bullets, [](const auto& entry) { return entry.second._isDestroyed; });
}

void Combat::Contact(Bullet& bullet) {
  const Vec2 position = bullet.position;
  const float size = Battlefield::BULLET_SIZE;
  // Tanks are tested before items and other bullets. The first tank touched uses up the bullet
  // even when it is on the shooter's side, but only an opponent is hurt.
  for (uint32_t tankId : _field.TanksOverlapping(position, size)) {
    auto it = _field.tanks.find(tankId);
    if (it == _field.tanks.end()) continue;
    bullet._isDestroyed = true;
    if (it->second.isPlayer) {
      if (!bullet.isPlayerBullet) PlayerDie(it->second);
    } else if (bullet.isPlayerBullet) {
      EnemyDie(tankId);
    }
    return;
  }
  for (uint32_t itemId : _field.ItemsOverlapping(position, size)) {
    auto it = _field.items.find(itemId);
    if (it == _field.items.end()) continue;
    switch (it->second.kind) {
      case ItemKind::Heart:
        if (bullet.isPlayerBullet) continue;  // the player's bullets pass
        bullet._isDestroyed = true;
        HeartDie(itemId);
        return;
      case ItemKind::Wall:
        bullet._isDestroyed = true;
        _field.items.erase(it);
        _field.AddEffect(EffectKind::Explode, position, bullet.direction);
        return;
      case ItemKind::Barrier:
      case ItemKind::Edge:
        bullet._isDestroyed = true;
        _field.AddEffect(EffectKind::Explode, position, bullet.direction);
        return;
      default: continue;
    }
  }
  // Two bullets cancel each other out, whichever side fired them.
  for (uint32_t otherId : _field.BulletsOverlapping(position, size, bullet.id)) {
    bullet._isDestroyed = true;
    _field.bullets.at(otherId)._isDestroyed = true;
    return;
  }
}

void Combat::Die(uint32_t tankId) {
  auto it = _field.tanks.find(tankId);
  if (it == _field.tanks.end()) return;
  if (it->second.isPlayer)
    PlayerDie(it->second);
  else
    EnemyDie(tankId);
}

void Combat::PlayerDie(Tank& tank) {
  _manager.OnHitPlayerTank();
  auto& config = _manager.MutablePlayerConfig();
  // The shield is tested after the hit is reported, and any count drops to 0: a ShieldCount of 3
  // stops one hit, just as 1 does.
  if (config.ShieldCount > 0) {
    config.ShieldCount = 0;
    return;
  }
  if (tank._isDestroyed) return;
  // The wreck stays in the tank list, and this flag makes FixedStep pass over it and later hits
  // end early.
  tank._isDestroyed = true;
  tank.destroyedAt = _field.Now();
  tank.moving = false;
  _manager.isDead = true;
  _field.AddEffect(EffectKind::Boom, tank.position);
  _manager.StopSound(Sound::PlayerTankIdle);
  _manager.StopSound(Sound::PlayerTankMove);
  _manager.Feedback(Haptic::WARNING);
  _manager.PlayOneShot(Sound::PlayerTankDeath);
}

void Combat::EnemyDie(uint32_t tankId) {
  auto it = _field.tanks.find(tankId);
  if (it == _field.tanks.end()) return;
  Tank& tank = it->second;
  // An enemy with 3 hit points survives two hits and dies on the third.
  if (tank._hp > 1) {
    _manager.Feedback(Haptic::RIGID_IMPACT);
    tank._hp -= 1;
    return;
  }
  const auto& bonuses = _manager.GetScoreConfig().KillEnemyBonus;
  const auto bonus = bonuses.find(tank._type);
  // Thrown before anything changes, so the tank is still on the field and no points are added.
  if (bonus == bonuses.end()) throw BattleCityConfigError("BattleCity: no kill bonus for enemy \"" + tank._type + "\"");
  const int multiplier = static_cast<int>(_manager.GetStatesConfig().At(_manager.Stage()).enemyKillScoreBonus);
  // What is needed later is taken out first, since erasing the entry destroys the tank. The
  // callback runs last and finds the tank gone and the score already added.
  const Vec2 position = tank.position;
  const Facing facing = tank.facing;
  auto onDestroyed = std::move(tank.onDestroyed);
  _field.tanks.erase(it);
  _manager.AddScore(bonus->second * multiplier);
  _manager.Feedback(Haptic::LIGHT_IMPACT);
  _manager.PlayOneShot(Sound::EnemyTankDeath);
  _field.AddEffect(EffectKind::Boom, position, facing);
  if (onDestroyed) onDestroyed();
}

void Combat::HeartDie(uint32_t itemId) {
  auto it = _field.items.find(itemId);
  // The dead flag makes the loss count once, even if several bullets reach the heart.
  if (it == _field.items.end() || it->second.dead) return;
  it->second.dead = true;
  _field.AddEffect(EffectKind::Explode2, it->second.position);
  _manager.OnHeartDestroyed();
}

}  // namespace Vornek::Quintar::BattleCity
