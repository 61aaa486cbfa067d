// A small tank game for the model's tests: one open map (an ASCII fixture may replace it),
// two stages, one enemy kind, every event the game tells recorded, and frames stepped at
// 50 physics steps and 50 frames a second.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/games/battle_city/core/BattleCityWorld.h"
#include "app/games/battle_city/core/PadDirection.h"
#include "app/games/core/RandomSource.h"

namespace BattleCityTest {

using namespace Vornek::Quintar::BattleCity;
using Vornek::Quintar::Games::Core::SeededRandom;

inline constexpr double STEP = 0.02;

// The open map: nothing but the base the map builds itself.
inline std::array<std::string, 13> OpenRows() {
  std::array<std::string, 13> rows;
  rows.fill(std::string(13, '.'));
  return rows;
}

inline BattleCityAssets SmallAssets(const std::array<std::string, 13>& rows = OpenRows()) {
  BattleCityAssets assets;
  assets.maps.maps = {MapData::FromRows(rows)};
  assets.states.states = {
      {"stage1", MakeStage(0, 0, {}, 1)}, {"stage2", MakeStage(100, 0, {}, 2)}, {"stage3", MakeStage(200, 0, {}, 3)}};
  assets.score = {.SaveLifeBonus = 50,
                  .SaveBaseBonus = 70,
                  .KillEnemyBonus = {{"light", 10}},
                  .CompleteStateBonus = {{"stage1", 5}, {"stage2", 6}, {"stage3", 7}}};
  *assets.player = {.ShootInterval = 0.5f, .MoveSpeed = 3, .LifeCount = 2, .ShootLimit = 1, .ShieldCount = 0};
  assets.fuel = {.CreateLimit = 0,
                 .CreationInterval = 5,
                 .CreationCount = 1,
                 .FuelStartValue = 100,
                 .DecreasedPercentPerSecond = 0.0f,
                 .RecoveryPercent = 0.5f};
  assets.boosts.GenerationProbability = {{Boosts::BoostType::STONE, 1},
                                         {Boosts::BoostType::SHIELD, 1},
                                         {Boosts::BoostType::LIFE, 1},
                                         {Boosts::BoostType::SPEED_SHOOT, 1}};
  for (auto type : Boosts::ALL_BOOSTS) {
    assets.boosts.GenerationLimit[type] = 1;
    assets.boosts.BoostsTime[type] = 5;
  }
  assets.boosts.MaxSpawnedBoosters = 0;
  assets.map.HorizontalRange = {-6, 7};
  assets.map.enemyAssetList = {{"light", 2, 1}, {"heavy", 1, 3}};
  return assets;
}

struct Recorder : Listener {
  std::vector<std::string> events;
  std::vector<uint32_t> points;
  std::vector<Haptic> haptics;
  std::vector<Sound> oneShots;
  std::vector<std::string> popups;
  std::vector<std::function<void()>> pendingPopups;
  bool holdPopups = false;
  int finishes = 0;

  void OnPlaySound(Sound sound, bool oneShot) override {
    if (oneShot) {
      oneShots.push_back(sound);
      events.push_back("sound " + std::to_string(static_cast<int>(sound)));
    }
  }
  void OnHaptic(Haptic haptic) override { haptics.push_back(haptic); }
  void OnAddScore(uint32_t p) override {
    points.push_back(p);
    events.push_back("score " + std::to_string(p));
  }
  void OnGameStateChanged(GameState state) override {
    events.push_back("state " + std::to_string(static_cast<int>(state)));
  }
  void OnStageChanged(const std::string& stage, const StateData&) override { events.push_back("stage " + stage); }
  void OnShowDeathPopup(const std::string& text, std::function<void()> done) override {
    popups.push_back(text);
    events.push_back("popup " + text);
    if (holdPopups)
      pendingPopups.push_back(std::move(done));
    else
      done();
  }
  void OnFinishGame() override {
    ++finishes;
    events.push_back("finish");
  }
  size_t Count(Sound sound) const { return static_cast<size_t>(std::count(oneShots.begin(), oneShots.end(), sound)); }
};

// A world with its random source and recorder.
struct Game {
  explicit Game(BattleCityAssets assets, uint64_t seed = 1)
      : random(seed), world(std::move(assets), random, recorder) {}

  // Runs frames of STEP (one physics step each) for `seconds`.
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / STEP + 0.5);
    for (int i = 0; i < frames; ++i) {
      world.FixedStep(STEP);
      world.Update(STEP);
    }
  }
  // Starts play once the player's tank has hatched.
  void StartAndHatch() {
    world.StartGame();
    Run(0.8);
  }
  const Tank* Player() const { return world.Field().Player(); }
  size_t Enemies() const {
    size_t n = 0;
    for (const auto& [id, tank] : world.Field().tanks) n += !tank.isPlayer;
    return n;
  }
  size_t CountOf(ItemKind kind, bool activeOnly = true) const {
    size_t n = 0;
    for (const auto& [id, item] : world.Field().items) n += item.kind == kind && (item.active || !activeOnly);
    return n;
  }
  const Item* ItemAt(ItemKind kind, Vec2 position) const {
    for (const auto& [id, item] : world.Field().items)
      if (item.kind == kind && item.position.SqrDistance(position) < 1e-6f) return &item;
    return nullptr;
  }
  // An enemy tank of kind 0 placed by hand, as a spawn effect would hatch it.
  uint32_t PlaceEnemy(Vec2 position, int hp = 1, std::string type = "light") {
    auto& field = world.MutableField();
    Tank tank;
    tank.id = field.NextId();
    tank.position = position;
    tank._type = std::move(type);
    tank._hp = hp;
    tank._moveSpeed = 0;
    tank._attackTime = 1e9;  // holds its fire
    tank._moveTime = 1e9;    // and its place
    field.tanks[tank.id] = tank;
    return tank.id;
  }
  // A bullet placed by hand, flying `direction`.
  uint32_t PlaceBullet(Vec2 position, Facing direction, bool isPlayerBullet) {
    auto& field = world.MutableField();
    Bullet bullet;
    bullet.id = field.NextId();
    bullet.position = position;
    bullet.direction = direction;
    bullet.isPlayerBullet = isPlayerBullet;
    field.bullets[bullet.id] = bullet;
    return bullet.id;
  }

  SeededRandom random;
  Recorder recorder;
  BattleCityWorld world;
};

}  // namespace BattleCityTest
