// What lies on the tank game's field and where: the map's items (tiles, edge, heart, spawn
// effects, pick-ups), the tanks, the bullets and the short-lived explosions, each under an
// id given in creation order (so every walk over them is in a fixed order and a game
// replays), the game clock with its delays, and the box geometry that stands in for the
// engine's 2D bodies: tiles block tanks, tanks block each other, bullets and pick-ups only
// touch. The game's views read these containers every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/games/battle_city/core/BattleCityTypes.h"

namespace Vornek::Quintar::BattleCity {

struct Item {
  uint32_t id = 0;
  ItemKind kind = ItemKind::Wall;
  Vec2 position;
  bool active = true;
  bool underMap = true;     // parented under the map object (the player's spawn and the heart are not)
  double collectedAt = -1;  // a collected pick-up grows and fades for COLLECT_SECONDS
  bool dead = false;        // the heart
  // The spawn effect.
  bool isPlayer = false;
  double bornAt = 0;
  std::function<std::optional<int>()> CalculateEnemyIndex;
  std::function<void()> OnEnemyDie;
};

struct Tank {
  uint32_t id = 0;
  bool isPlayer = false;
  int kind = 0;       // enemy kind index
  std::string _type;  // enemy kind name
  Vec2 position;
  Facing facing = Facing::Up;
  float _moveSpeed = 0;  // enemies; the player's comes from its config
  int _hp = 1;
  bool _isDestroyed = false;
  double destroyedAt = -1;  // the player's wreck stays DAMAGE_SECONDS
  Vec2 bulletOffset;        // the spawn offset of the next bullet
  float bulletAngle = 0;
  bool moving = false;
  // The player's.
  double timeVal = 0;
  // The enemies'.
  double _attackTime = 0;
  double _moveTime = 0;
  int _moveWhere = 0;
  std::vector<int> moveWhereList{0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
  std::function<void()> onDestroyed;
};

struct Bullet {
  uint32_t id = 0;
  bool isPlayerBullet = true;
  Vec2 position;
  Facing direction = Facing::Up;
  bool _isDestroyed = false;
};

enum class EffectKind : uint8_t { Explode, Explode2, Boom };

struct Effect {
  uint32_t id = 0;
  EffectKind kind = EffectKind::Explode;
  Vec2 position;
  Facing facing = Facing::Up;
  double until = 0;
};

class Battlefield {
 public:
  static constexpr float TILE_SIZE = 1;
  static constexpr float TANK_SIZE = 0.875f;
  static constexpr float BULLET_SIZE = 0.2f;
  static constexpr float PICKUP_SIZE = 0.8f;
  static constexpr double COLLECT_SECONDS = 0.5;
  static constexpr double DAMAGE_SECONDS = 0.5;

  std::map<uint32_t, Item> items;
  std::map<uint32_t, Tank> tanks;
  std::map<uint32_t, Bullet> bullets;
  std::map<uint32_t, Effect> effects;
  double effectDuration = 0.4;

  uint32_t NextId() { return ++_lastId; }
  double Now() const { return _now; }

  // Game time: the frame times given to Advance added up.
  void Advance(double frameTime) { _now += frameTime; }
  // Runs `action` once `seconds` of game time from now have passed, in RunDue.
  void After(double seconds, std::function<void()> action);
  // Runs the delays that are due, earliest first (ties in the order given); one added
  // meanwhile waits for the next call.
  void RunDue();
  // Drops what is waiting (the game ended with its scene).
  void ClearDelays() { _delays.clear(); }

  static float SizeOf(ItemKind kind);
  static bool BlocksTanks(const Item& item);
  static bool Overlap(Vec2 a, float sizeA, Vec2 b, float sizeB);

  // Moves the tank by `delta` along one axis, stopping at the first item or tank in the way
  // (those it already overlaps do not hold it).
  void MoveTank(Tank& tank, Vec2 delta);
  // Ids of the live tanks, items... overlapping a box, in id order.
  std::vector<uint32_t> ItemsOverlapping(Vec2 centre, float size) const;
  std::vector<uint32_t> TanksOverlapping(Vec2 centre, float size, uint32_t except = 0) const;
  std::vector<uint32_t> BulletsOverlapping(Vec2 centre, float size, uint32_t except) const;

  Tank* Player();
  const Tank* Player() const;
  size_t PlayerBulletCount() const;
  void AddEffect(EffectKind kind, Vec2 position, Facing facing = Facing::Up);
  // Removes expired effects, faded pick-ups and finished wrecks.
  void SweepExpired();

 private:
  struct Delay {
    double due;
    uint64_t sequence;
    std::function<void()> action;
  };
  uint32_t _lastId = 0;
  double _now = 0;
  uint64_t _sequence = 0;
  std::vector<Delay> _delays;
};

}  // namespace Vornek::Quintar::BattleCity
