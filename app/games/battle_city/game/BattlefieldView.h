// The tank game's field as sprites: every frame it matches one child object under its own
// to each item, tank, bullet and explosion of the model (made when one appears, moved and
// re-pictured while it lives, destroyed when it goes), with the pictures set in the editor
// by kind. The player's tank shows its shield while the player asset has one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/games/battle_city/core/BattleCityWorld.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Vornek::Quintar::BattleCity {

class BattlefieldView : public Engine::Component {
 public:
  // Editor-set: sprite keys. Tanks by facing (up, left, down, right).
  std::array<std::string, ITEM_LIST_SIZE> itemSprites;  // by item kind
  std::string brokenHeartSprite;
  std::array<std::string, 4> tankSprite;
  std::vector<std::array<std::string, 4>> enemySkins;  // by enemy kind
  std::string wreckSprite;
  std::string shieldSprite;
  std::string bulletSprite;
  std::array<std::string, 3> effectSprites;  // by EffectKind

  void Sync(const BattleCityWorld& world);
  // The object showing a model id (tests), null when none.
  Engine::GameObject* ObjectOf(uint32_t id) const;
  size_t ShownCount() const { return _shown.size(); }

 private:
  struct ShownObject {
    Engine::GameObjectHandle object;
    bool seen = false;
  };
  Engine::GameObject& Show(uint32_t id, const char* name, int order);
  void Place(Engine::GameObject& object, Vec2 position, float size, const std::string& sprite, float alpha = 1);

  std::unordered_map<uint32_t, ShownObject> _shown;
  Engine::GameObjectHandle _shield;
};

}  // namespace Vornek::Quintar::BattleCity
