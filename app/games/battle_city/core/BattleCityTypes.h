// The tank game's small values: world vectors in tiles, the game's states, why a game is
// lost, the four facings, the boosts, the items of the map's item list, and the sounds and
// haptics the model asks for (the game maps them onto its clips and the host's haptics).
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Vornek::Quintar::BattleCity {

// World coordinates in tiles: x grows to the right, y upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2, Vec2) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  float SqrDistance(Vec2 other) const { return (x - other.x) * (x - other.x) + (y - other.y) * (y - other.y); }
};

enum class GameState : uint8_t { PREPARE = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3 };

// Why the game was lost (one byte, as the manager keeps it).
enum class DeadReason : uint8_t { EXTERNAL = 0, FUEL_IS_END = 1, HEART_DEAD = 2, PLAYER_DEAD = 3 };

// Sprite order of the tanks' four pictures: up, left, down, right.
enum class Facing : uint8_t { Up = 0, Left = 1, Down = 2, Right = 3 };

inline Vec2 DirectionOf(Facing facing) {
  switch (facing) {
    case Facing::Up: return {0, 1};
    case Facing::Left: return {-1, 0};
    case Facing::Down: return {0, -1};
    case Facing::Right: return {1, 0};
  }
  return {0, 1};
}
// The bullet's rotation for a facing, in degrees.
inline float BulletAngleOf(Facing facing) {
  switch (facing) {
    case Facing::Up: return 0;
    case Facing::Left: return 90;
    case Facing::Down: return 180;
    case Facing::Right: return -90;
  }
  return 0;
}

namespace Boosts {
enum class BoostType : uint8_t { STONE = 0, SHIELD = 1, LIFE = 2, SPEED_SHOOT = 3 };
inline constexpr BoostType ALL_BOOSTS[] = {BoostType::STONE, BoostType::SHIELD, BoostType::LIFE,
                                           BoostType::SPEED_SHOOT};
const char* ToString(BoostType type);
}  // namespace Boosts

// The map's item list, by element index (a cell code c places element c - 1).
enum class ItemKind : uint8_t {
  Wall = 0,     // brick, tag "Wall": a bullet breaks it
  Barrier = 1,  // steel, tag "Barriar": stops bullets
  Water = 2,    // code 3: stops tanks, bullets fly over
  Grass = 3,    // code 4: drawn over the tanks, stops nothing
  Heart = 4,    // the base, tag "Heart"
  Edge = 5,     // the frame, tag "Barriar"
  Born = 6,     // the spawn effect
  Fuel = 7,     // a fuel can
  StonePickup = 8,
  ShieldPickup = 9,
  LifePickup = 10,
  SpeedShootPickup = 11,
};
inline constexpr int ITEM_LIST_SIZE = 12;

// The collision tag of an item ("" for none).
const char* TagOf(ItemKind kind);

enum class Sound : uint8_t {
  PlayerTankIdle,
  PlayerTankMove,
  PlayerTankShot,
  PlayerTankDeath,
  PlayerTankSpawn,
  EnemyTankDeath,
  BoosterSpeedShot,
  BoosterShield,
  BoosterDefenceBase,
  ItemHeart,
  ItemFuel,
  FuelEnding,
  BaseDestroy,
  DeathText,
};

// The haptics the game asks its host for.
enum class Haptic : uint8_t { SUCCESS, WARNING, RIGID_IMPACT, LIGHT_IMPACT };

// A tuning asset that cannot give a game, or a name missing from one of its maps.
class BattleCityConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Vornek::Quintar::BattleCity
