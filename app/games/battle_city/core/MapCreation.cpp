/*
 * Fills a Battlefield with its starting items and keeps adding to it as the game runs. The
 * constructor reserves the cells of the base, the player's spawn and the heart before it lays the
 * chosen map's tiles, and gathers the free fuel and boost spots in two lists. BuildPickups and
 * SetHooks connect it to the manager and the tanks; Update then drives the timed spawns. A tank
 * comes in two steps, a spawn effect from PlaceBorn and, after a field timer, Hatch, while
 * _enemyCount holds the enemies to the stage's quotas.
 */
#include "app/games/battle_city/core/MapCreation.h"

#include <numeric>
#include <stdexcept>

#include "app/games/battle_city/core/PlayerManager.h"

namespace Vornek::Quintar::BattleCity {

namespace {
// The cells left, right and above the heart at (0, -6). Walls and barriers are both built from
// this list, so each barrier shares its cell with a wall.
constexpr Vec2 BASE_POSITIONS[] = {{-1, -6}, {1, -6}, {-1, -5}, {1, -5}, {0, -5}};

ItemKind PickupOf(Boosts::BoostType type) {
  switch (type) {
    case Boosts::BoostType::STONE: return ItemKind::StonePickup;
    case Boosts::BoostType::SHIELD: return ItemKind::ShieldPickup;
    case Boosts::BoostType::LIFE: return ItemKind::LifePickup;
    case Boosts::BoostType::SPEED_SHOOT: return ItemKind::SpeedShootPickup;
  }
  throw std::out_of_range("type");
}
}  // namespace

MapCreation::MapCreation(Battlefield& field, Games::Core::RandomSource& random, const MapsConfig& maps,
                         const StatesConfig& states, Settings settings)
    : _field(field), _random(random), _states(states), _settings(std::move(settings)) {
  // TryCreateEnemy draws an index below the area's size, so an empty list would leave it nothing
  // to pick.
  if (_settings._enemySpawnArea.empty()) throw BattleCityConfigError("BattleCity: the enemy spawn area is empty");
  // Enemy kind k indexes both enemyCount and enemyAssetList, so a stage with more quotas than
  // there are assets could make Hatch's lookup throw in the middle of a game.
  for (const auto& [name, stage] : _states.states)
    if (stage.enemyCount.size() > _settings.enemyAssetList.size())
      throw BattleCityConfigError("BattleCity: stage \"" + name + "\" allows an enemy kind that has no asset");
  // a. The edge ring.
  for (int x = -7; x <= 7; ++x)
    for (int y = -7; y <= 7; ++y)
      if (x == -7 || x == 7 || y == -7 || y == 7)
        CreateItem(ItemKind::Edge, {static_cast<float>(x), static_cast<float>(y)});
  // b, c. The base's walls, and the barriers that stand in for them under the stone boost.
  for (Vec2 position : BASE_POSITIONS) _wallsInBase.push_back(CreateItem(ItemKind::Wall, IgnorePosition(position)));
  for (Vec2 position : BASE_POSITIONS)
    _barriersInBase.push_back(CreateItem(ItemKind::Barrier, IgnorePosition(position)));
  // The barriers exist from the start but inactive; DefenceBase and StopDefenceBase only flip the
  // flags.
  for (uint32_t id : _barriersInBase) _field.items.at(id).active = false;
  // d, e. The player's spawn and the heart, at the scene's top level.
  PlaceBorn(IgnorePosition(PLAYER_SPAWN), true);
  CreateItem(ItemKind::Heart, IgnorePosition(HEART_POSITION), false);
  // f. One of the maps.
  if (maps.maps.empty()) throw std::out_of_range("BattleCity: the maps config has no map");
  _mapIndex = static_cast<size_t>(_random.Below(maps.maps.size()));
  const auto& codes = maps.maps[_mapIndex].blocksData;
  for (size_t i = 0; i < codes.size(); ++i) {
    // Codes run down each column of 13, columns left to right: i = 30 gives 30 / 13 = 2 and 30 %
    // 13 = 4, so the cell (-4, 2).
    const Vec2 position{-6.0f + static_cast<float>(i / 13), 6.0f - static_cast<float>(i % 13)};
    const int code = codes[i];
    if (code == 0 || code == 7 || code == 8) continue;
    if (code == 5) {
      _boostersPositionsList.push_back(position);
      continue;
    }
    if (code == 6) {
      _fuelsPositionsList.push_back(position);
      continue;
    }
    if (code < 1 || code > ITEM_LIST_SIZE)
      throw std::out_of_range("BattleCity: map cell code " + std::to_string(code) + " has no item");
    // A tile here would overlap the base, the player's spawn or the heart.
    if (IsPositionIgnored(position)) continue;
    CreateItem(static_cast<ItemKind>(code - 1), position);
  }
}

void MapCreation::BuildPickups(PlayerManager& manager, const FuelConfig& fuelConfig, const BoostsConfig& boostsConfig) {
  _manager = &manager;
  _boostGeneration = std::make_unique<BoostGeneration>(
      boostsConfig, _random, [this](Boosts::BoostType type) { return CreateBoost(type); },
      [this](uint32_t id, Boosts::BoostType type) {
        const Vec2 position = _field.items.at(id).position;
        _manager->CollectBoost(type);
        _boostersPositionsList.push_back(position);
        StartCollect(id);
      });
  _fuelCreation = std::make_unique<FuelCreation>(
      fuelConfig, [this] { return CreateFuel(); },
      [this](uint32_t id) {
        _fuelsPositionsList.push_back(_field.items.at(id).position);
        _manager->RecoveryFuel();
        _manager->Feedback(Haptic::SUCCESS);
        _manager->PlayOneShot(Sound::ItemFuel);
        StartCollect(id);
      });
}

uint32_t MapCreation::CreateItem(ItemKind kind, Vec2 position, bool underMap) {
  const uint32_t id = _field.NextId();
  Item item;
  item.id = id;
  item.kind = kind;
  item.position = position;
  item.underMap = underMap;
  _field.items[id] = std::move(item);
  return id;
}

Vec2 MapCreation::IgnorePosition(Vec2 position) {
  _ignoredPositions.push_back(position);
  return position;
}

bool MapCreation::IsPositionIgnored(Vec2 position) const {
  for (Vec2 ignored : _ignoredPositions)
    if (ignored.SqrDistance(position) < 1e-10f) return true;
  return false;
}

// A wall may be missing from items and is then skipped; the barriers are expected to be there, as
// at throws otherwise.
void MapCreation::DefenceBase() {
  for (uint32_t id : _wallsInBase)
    if (auto it = _field.items.find(id); it != _field.items.end()) it->second.active = false;
  for (uint32_t id : _barriersInBase) _field.items.at(id).active = true;
  BarriersDestroyEnemies();
}

// Only walls still in items come back; a missing one is not rebuilt.
void MapCreation::StopDefenceBase() {
  for (uint32_t id : _wallsInBase)
    if (auto it = _field.items.find(id); it != _field.items.end()) it->second.active = true;
  for (uint32_t id : _barriersInBase) _field.items.at(id).active = false;
}

void MapCreation::BarriersDestroyEnemies() {
  for (uint32_t id : _barriersInBase) {
    const Vec2 position = _field.items.at(id).position;
    for (uint32_t tankId : _field.TanksOverlapping(position, Battlefield::TILE_SIZE)) {
      // Looked up anew for each id, since a tank may be gone after an earlier sendDie. The
      // player's tank is spared.
      auto it = _field.tanks.find(tankId);
      if (it != _field.tanks.end() && !it->second.isPlayer && _hooks.sendDie) _hooks.sendDie(tankId);
    }
  }
}

void MapCreation::Update(const std::string& stage) {
  if (_fuelCreation) _fuelCreation->TryCreate(_field.Now());
  if (_boostGeneration) _boostGeneration->TryGenerate(_field.Now());
  TryCreateEnemy(stage);
}

void MapCreation::TryCreateEnemy(const std::string& stage) {
  if (_field.Now() - _lastEnemyCreationTime < _settings._enemyCreationDelaySeconds) return;
  // Stamped before the limit is checked, so a full field is tried again after the next delay and
  // not on every frame.
  _lastEnemyCreationTime = _field.Now();
  const StateData& data = _states.At(stage);
  // The counts grow but never shrink, so enemies of a kind the new stage lacks still count as live
  // and their death callbacks keep a valid index.
  if (_enemyCount.size() < data.enemyCount.size()) _enemyCount.resize(data.enemyCount.size(), 0);
  // Spawn effects are not in this sum: an enemy is counted when it hatches. By default an effect
  // is due after 0.8 seconds and the next attempt after 1.
  const uint32_t live = std::accumulate(_enemyCount.begin(), _enemyCount.end(), 0u);
  if (live >= data.enemyLimit) return;
  const auto& area = _settings._enemySpawnArea;
  const int x = area[static_cast<size_t>(_random.Below(area.size()))];
  PlaceBorn({static_cast<float>(x), 6}, false);
}

void MapCreation::PlaceBorn(Vec2 position, bool isPlayer) {
  const uint32_t id = isPlayer ? CreateItem(ItemKind::Born, position, false) : CreateItem(ItemKind::Born, position);
  auto& born = _field.items.at(id);
  born.isPlayer = isPlayer;
  born.bornAt = _field.Now();
  if (!isPlayer) {
    // The kind is chosen when the tank is born, under the stage of that moment.
    born.CalculateEnemyIndex = [this, id]() -> std::optional<int> {
      // The item is still there because Hatch calls this before it erases the effect; the death
      // callback is stored on it for Hatch to hand to the tank.
      auto& self = _field.items.at(id);
      return ChooseEnemyKind(_manager ? _manager->Stage() : std::string("stage1"), self.OnEnemyDie);
    };
  }
  _field.After(BORN_SECONDS, [this, id] { Hatch(id); });
}

// Takes the first kind below its quota and counts it: with quotas {2, 1} and counts {2, 0} it
// returns 1 and the counts become {2, 1}; a further call returns none until a death lowers a
// count.
std::optional<int> MapCreation::ChooseEnemyKind(const std::string& stage, std::function<void()>& onEnemyDie) {
  const StateData& data = _states.At(stage);
  if (_enemyCount.size() < data.enemyCount.size()) _enemyCount.resize(data.enemyCount.size(), 0);
  for (size_t k = 0; k < data.enemyCount.size(); ++k) {
    if (_enemyCount[k] >= data.enemyCount[k]) continue;
    _enemyCount[k] += 1;
    // Gives the place in the quota back; the check keeps the unsigned count from wrapping below 0.
    onEnemyDie = [this, k] {
      if (_enemyCount[k] > 0) _enemyCount[k] -= 1;
    };
    return static_cast<int>(k);
  }
  // Every kind at its quota: no tank, so the quotas and the limit always hold.
  return std::nullopt;
}

void MapCreation::Hatch(uint32_t bornId) {
  auto it = _field.items.find(bornId);
  if (it == _field.items.end()) return;
  // The kind is chosen while the effect still stands (its chooser keeps the death callback on it).
  std::optional<int> kind;
  if (!it->second.isPlayer && it->second.CalculateEnemyIndex) kind = it->second.CalculateEnemyIndex();
  Item born = std::move(it->second);
  _field.items.erase(it);
  Tank tank;
  tank.position = born.position;
  if (born.isPlayer) {
    tank.isPlayer = true;
  } else {
    // The effect is gone and no tank follows; a later TryCreateEnemy may try again.
    if (!kind) return;
    const EnemyKind& asset = _settings.enemyAssetList.at(static_cast<size_t>(*kind));
    tank.kind = *kind;
    tank._type = asset.type;
    tank._moveSpeed = asset.moveSpeed;
    tank._hp = asset.hp;
    tank.onDestroyed = born.OnEnemyDie;
  }
  tank.id = _field.NextId();
  const uint32_t id = tank.id;
  _field.tanks[id] = std::move(tank);
  if (_hooks.onTankStarted) _hooks.onTankStarted(_field.tanks.at(id));
}

// Needs a non-empty list, which both callers check. Removing the spot keeps two pick-ups from
// sharing it until collection gives it back.
Vec2 MapCreation::TakeSpot(std::vector<Vec2>& spots) {
  const size_t i = static_cast<size_t>(_random.Below(spots.size()));
  const Vec2 position = spots[i];
  spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(i));
  return position;
}

std::optional<uint32_t> MapCreation::CreateFuel() {
  if (_fuelsPositionsList.empty()) return std::nullopt;
  return CreateItem(ItemKind::Fuel, TakeSpot(_fuelsPositionsList));
}

std::optional<uint32_t> MapCreation::CreateBoost(Boosts::BoostType type) {
  const ItemKind kind = PickupOf(type);
  if (_boostersPositionsList.empty()) return std::nullopt;
  return CreateItem(kind, TakeSpot(_boostersPositionsList));
}

void MapCreation::OnPlayerContact(uint32_t id) {
  if (_fuelCreation && _fuelCreation->OnContact(id)) return;
  if (_boostGeneration) _boostGeneration->OnContact(id, _field.Now());
}

void MapCreation::StartCollect(uint32_t id) { _field.items.at(id).collectedAt = _field.Now(); }

}  // namespace Vornek::Quintar::BattleCity
