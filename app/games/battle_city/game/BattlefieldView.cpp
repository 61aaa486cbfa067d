/*
 * Mirrors the model's field in child objects by mark and sweep. Sync clears every `seen` flag,
 * Show finds or makes the object of each id and sets its flag, Place writes position, picture,
 * size and opacity, and entries still unseen at the end are destroyed. Items, tanks, bullets and
 * effects share the one map _shown, so an id must not be in use by two of them at once.
 */
#include "app/games/battle_city/game/BattlefieldView.h"

#include <algorithm>

#include "engine/sprites/SpriteRenderer.h"
#include "engine/transform/Transform.h"

namespace Vornek::Quintar::BattleCity {

namespace {
// Drawing order within the field: ground, then tanks and bullets, grass over them, effects on top.
constexpr int GROUND = 0, PICKUPS = 1, TANKS = 2, BULLETS = 3, GRASS = 4, EFFECTS = 5;
}  // namespace

// `name` and `order` count only when the object is made. An entry whose object is gone gets a new
// one under the same id.
Engine::GameObject& BattlefieldView::Show(uint32_t id, const char* name, int order) {
  auto& entry = _shown[id];
  entry.seen = true;
  if (auto* object = entry.object.Get()) return *object;
  auto& object = *Engine::GameObject::Create(name, &gameObject()).Get();
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer->SetSortingLayer(1);
  renderer->SetSortingOrder(order);
  entry.object = &object;
  return object;
}

void BattlefieldView::Place(Engine::GameObject& object, Vec2 position, float size, const std::string& sprite,
                            float alpha) {
  Engine::Transform::Of(object).SetLocalPosition({position.x, position.y, 0});
  auto* renderer = object.GetComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSize({size, size});
  renderer->SetColor({1, 1, 1, alpha});
}

void BattlefieldView::Sync(const BattleCityWorld& world) {
  for (auto& [id, entry] : _shown) entry.seen = false;
  const auto& field = world.Field();
  const double now = field.Now();
  for (const auto& [id, item] : field.items) {
    // An inactive item is not marked as seen, so the sweep below removes its object although the
    // item is still in the model.
    if (!item.active) continue;
    const bool grass = item.kind == ItemKind::Grass;
    auto& object = Show(id, TagOf(item.kind)[0] ? TagOf(item.kind) : "Item", grass ? GRASS : GROUND);
    float size = Battlefield::SizeOf(item.kind), alpha = 1;
    if (item.collectedAt >= 0) {  // a collected pick-up grows to 1.5 times and fades out
      // Halfway through COLLECT_SECONDS t is 0.5, giving 1.25 times the size and an opacity of
      // 0.5. The clamp holds the end state if the item stays longer.
      const float t = static_cast<float>(std::clamp((now - item.collectedAt) / Battlefield::COLLECT_SECONDS, 0.0, 1.0));
      size *= 1 + 0.5f * t;
      alpha = 1 - t;
    }
    const auto& sprite =
        item.kind == ItemKind::Heart && item.dead ? brokenHeartSprite : itemSprites[static_cast<size_t>(item.kind)];
    Place(object, item.position, size, sprite, alpha);
    // Set on every pass because Show gives an order only to a new object, and with GROUND for all
    // but grass; kinds from Born upwards are raised to PICKUPS here.
    object.GetComponent<Engine::SpriteRenderer>()->SetSortingOrder(grass                         ? GRASS
                                                                   : item.kind >= ItemKind::Born ? PICKUPS
                                                                                                 : GROUND);
  }
  const Tank* shielded = nullptr;
  for (const auto& [id, tank] : field.tanks) {
    auto& object = Show(id, tank.isPlayer ? "Tank" : "Enemy", TANKS);
    const auto facing = static_cast<size_t>(tank.facing);
    std::string sprite = tank.isPlayer ? tankSprite[facing] : std::string();
    // An enemy kind past the end of enemySkins keeps an empty sprite key instead of reading
    // outside the list.
    if (!tank.isPlayer && static_cast<size_t>(tank.kind) < enemySkins.size())
      sprite = enemySkins[static_cast<size_t>(tank.kind)][facing];
    Vec2 at = tank.position;
    if (tank._isDestroyed) {  // the damage marker in place of the tank, rising a little
      sprite = wreckSprite;
      // The rise is worked out from the tank's own position each time, so it does not add up over
      // frames: halfway through DAMAGE_SECONDS it is 0.15, at the end 0.3.
      at.y += 0.3f * static_cast<float>(std::clamp((now - tank.destroyedAt) / Battlefield::DAMAGE_SECONDS, 0.0, 1.0));
    }
    Place(object, at, 1, sprite);
    if (tank.isPlayer && !tank._isDestroyed && world.Manager().GetPlayerConfig().ShieldCount > 0) shielded = &tank;
  }
  for (const auto& [id, bullet] : field.bullets)
    Place(Show(id, "Bullet", BULLETS), bullet.position, Battlefield::BULLET_SIZE * 1.5f, bulletSprite);
  for (const auto& [id, effect] : field.effects)
    Place(Show(id, "Explosion", EFFECTS), effect.position, effect.kind == EffectKind::Explode ? 0.8f : 1.6f,
          effectSprites[static_cast<size_t>(effect.kind)]);
  // `erase` gives back the next entry, so the iterator is advanced by hand only for entries that
  // stay.
  for (auto it = _shown.begin(); it != _shown.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    if (auto* object = it->second.object.Get()) Engine::Destroy(object);
    it = _shown.erase(it);
  }
  // The shield is shown exactly while the player asset has one.
  if (!_shield.Get()) {
    auto& object = *Engine::GameObject::Create("Shield", &gameObject()).Get();
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSortingLayer(1);
    renderer->SetSortingOrder(EFFECTS);
    _shield = &object;
  }
  // The shield is kept outside _shown, so the sweep never destroys it; it is made once, then
  // switched on and off. A destroyed player tank does not count as shielded.
  auto& shield = *_shield.Get();
  shield.SetActive(shielded != nullptr);
  if (shielded) Place(shield, shielded->position, 1.3f, shieldSprite, 0.8f);
}

// Null also when the id is still listed but its object has been destroyed.
Engine::GameObject* BattlefieldView::ObjectOf(uint32_t id) const {
  auto it = _shown.find(id);
  return it == _shown.end() ? nullptr : it->second.object.Get();
}

}  // namespace Vornek::Quintar::BattleCity
