/*
 * Keeps the game's clock, its delayed actions and the tanks, items, bullets and effects that share
 * the field. Collisions are tests between axis-aligned squares given by centre and size. Tanks and
 * items leave in two steps: a time stamp is set on them first, and a sweep erases them once their
 * display time has passed. The clock has to advance before due delays run and expired entries are
 * swept.
 */
#include "app/games/battle_city/core/Battlefield.h"

#include <algorithm>
#include <cmath>

namespace Vornek::Quintar::BattleCity {

// A negative delay counts as zero. The sequence number keeps actions with the same due time in the
// order they were added.
void Battlefield::After(double seconds, std::function<void()> action) {
  _delays.push_back({_now + std::max(seconds, 0.0), _sequence++, std::move(action)});
}

void Battlefield::RunDue() {
  std::vector<Delay> due;
  for (auto it = _delays.begin(); it != _delays.end();) {
    // The tolerance absorbs rounding in the summed frame times: ten steps of 0.1 give slightly
    // less than 1.0, yet a delay of 1 second is due.
    if (it->due <= _now + 1e-9) {
      due.push_back(std::move(*it));
      it = _delays.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Delay& a, const Delay& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
  // Due entries have already left the list, so an action may call After freely; what it adds waits
  // for the next RunDue, even with no delay.
  for (auto& delay : due) delay.action();
}

float Battlefield::SizeOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::Fuel:
    case ItemKind::StonePickup:
    case ItemKind::ShieldPickup:
    case ItemKind::LifePickup:
    case ItemKind::SpeedShootPickup: return PICKUP_SIZE;
    default: return TILE_SIZE;
  }
}

bool Battlefield::BlocksTanks(const Item& item) {
  if (!item.active) return false;
  switch (item.kind) {
    case ItemKind::Wall:
    case ItemKind::Barrier:
    case ItemKind::Water:
    case ItemKind::Heart:
    case ItemKind::Edge: return true;
    default: return false;
  }
}

bool Battlefield::Overlap(Vec2 a, float sizeA, Vec2 b, float sizeB) {
  const float reach = (sizeA + sizeB) * 0.5f - 1e-4f;  // touching edges do not overlap
  return std::fabs(a.x - b.x) < reach && std::fabs(a.y - b.y) < reach;
}

// Expects a move along one axis and shortens it to the nearest obstacle. Only the end position is
// tested, so a step must stay short compared with the obstacles.
void Battlefield::MoveTank(Tank& tank, Vec2 delta) {
  const bool horizontal = delta.x != 0;
  float amount = horizontal ? delta.x : delta.y;
  if (amount == 0) return;
  const Vec2 from = tank.position;
  const Vec2 to = from + delta;
  auto limit = [&](Vec2 other, float size) {
    // Something already overlapped does not hold the tank, which lets it drive out instead of
    // sticking.
    if (Overlap(from, TANK_SIZE, other, size) || !Overlap(to, TANK_SIZE, other, size)) return;
    const float gap = std::fabs(horizontal ? other.x - from.x : other.y - from.y) - (TANK_SIZE + size) * 0.5f;
    const float allowed = std::max(gap, 0.0f);
    // With a gap of 0.2, a move of 0.5 becomes 0.2 and one of -0.5 becomes -0.2; later obstacles
    // can only shorten it further.
    amount = amount > 0 ? std::min(amount, allowed) : std::max(amount, -allowed);
  };
  for (const auto& [id, item] : items)
    if (BlocksTanks(item)) limit(item.position, SizeOf(item.kind));
  for (const auto& [id, other] : tanks)
    if (id != tank.id) limit(other.position, TANK_SIZE);
  if (horizontal)
    tank.position.x += amount;
  else
    tank.position.y += amount;
}

std::vector<uint32_t> Battlefield::ItemsOverlapping(Vec2 centre, float size) const {
  std::vector<uint32_t> ids;
  for (const auto& [id, item] : items)
    if (item.active && Overlap(centre, size, item.position, SizeOf(item.kind))) ids.push_back(id);
  return ids;
}

std::vector<uint32_t> Battlefield::TanksOverlapping(Vec2 centre, float size, uint32_t except) const {
  std::vector<uint32_t> ids;
  for (const auto& [id, tank] : tanks)
    if (id != except && Overlap(centre, size, tank.position, TANK_SIZE)) ids.push_back(id);
  return ids;
}

std::vector<uint32_t> Battlefield::BulletsOverlapping(Vec2 centre, float size, uint32_t except) const {
  std::vector<uint32_t> ids;
  for (const auto& [id, bullet] : bullets)
    if (id != except && !bullet._isDestroyed && Overlap(centre, size, bullet.position, BULLET_SIZE)) ids.push_back(id);
  return ids;
}

// Null while no living player tank is on the field, so callers have to check.
Tank* Battlefield::Player() {
  for (auto& [id, tank] : tanks)
    if (tank.isPlayer && !tank._isDestroyed) return &tank;
  return nullptr;
}

const Tank* Battlefield::Player() const { return const_cast<Battlefield*>(this)->Player(); }

size_t Battlefield::PlayerBulletCount() const {
  size_t n = 0;
  for (const auto& [id, bullet] : bullets) n += bullet.isPlayerBullet;
  return n;
}

void Battlefield::AddEffect(EffectKind kind, Vec2 position, Facing facing) {
  const uint32_t id = NextId();
  effects[id] = {id, kind, position, facing, _now + effectDuration};
}

void Battlefield::SweepExpired() {
  std::erase_if(effects, [this](const auto& e) { return e.second.until <= _now; });
  // A negative stamp means not collected, which leaves 0 usable as a real time.
  std::erase_if(items, [this](const auto& e) {
    return e.second.collectedAt >= 0 && e.second.collectedAt + COLLECT_SECONDS <= _now + 1e-9;
  });
  std::vector<std::function<void()>> destroyed;
  std::erase_if(tanks, [this, &destroyed](const auto& e) {
    const bool gone = e.second.destroyedAt >= 0 && e.second.destroyedAt + DAMAGE_SECONDS <= _now + 1e-9;
    if (gone && e.second.onDestroyed) destroyed.push_back(e.second.onDestroyed);
    return gone;
  });
  // Called after the erase has finished, so a callback can add or remove tanks without disturbing
  // the walk, and its own tank is already gone.
  for (auto& call : destroyed) call();
}

}  // namespace Vornek::Quintar::BattleCity
