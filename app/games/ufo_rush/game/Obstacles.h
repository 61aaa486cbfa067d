// The level: obstacle templates (column pairs, moving columns, coin patterns, rocket
// salvos with their warning signs) and the generator that places them ahead of the player
// in seasons and removes those left behind.
#pragma once

#include <cstdint>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/games/ufo_rush/core/UfoRushRules.h"
#include "app/games/ufo_rush/game/UfoViews.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UfoRush {

class ObstacleBounds : public Engine::Component {
 public:
  float _width = 4;
  float Width() const { return _width; }
};

class Obstacle : public Engine::Component {
 public:
  Engine::ComponentHandle<ObstacleBounds> _bounds;
  ObstacleType _type = ObstacleType::NoObstacle;
  bool _ignoreOffset = false;
  int32_t _requiredStage = 0;

  ObstacleBounds* Bounds() const { return _bounds.Get(); }
  ObstacleType Type() const { return _type; }
  bool IgnoreOffset() const { return _ignoreOffset; }
  int32_t RequiredStage() const { return _requiredStage; }
};

class ColumnsObstacle : public Obstacle {
 public:
  std::vector<Engine::ComponentHandle<Engine::Transform>> _columns;  // each one's up points away from the gap
  void SetVerticalDistance(float distance);
};

class DynamicColumnsObstacle : public ColumnsObstacle {
 public:
  Engine::ComponentHandle<Engine::Transform> _dynamicRoot;
  float _distance = 2;
  float _speed = 1;
  void StartMoveUp();
};

class CoinsObstacle : public Obstacle {
 public:
  std::vector<CoinView*> GetAllCoins() const { return gameObject().GetComponentsInChildren<CoinView>(true); }
};

class RocketView : public Engine::Component {
 public:
  struct Ctx {
    bool isActive = false;
    Engine::Vector3 velocity;
  };
  void SetCtx(Ctx ctx) {
    _isActive = ctx.isActive;
    _velocity = ctx.velocity;
  }

 protected:
  void Update() override;

 private:
  bool _isActive = false;
  Engine::Vector3 _velocity;
};

class WarningView : public Engine::Component {
 protected:
  void Start() override;
};

// Its own collider is the launch zone (harmless); the rockets carry the hazards.
class RocketsObstacle : public Obstacle, public Engine::ITriggerEnterHandler {
 public:
  Engine::GameObjectHandle _warningsRoot;
  std::vector<Engine::ComponentHandle<RocketView>> _rocketViews;
  float _rocketsXSpeed = -8;
  float _destroyWarningsTime = 1.2f;
  float _destroyTime = 6;
  bool _isTriggered = false;

  void OnTriggerEnter(Engine::BoxCollider2D& other) override;

 protected:
  void Start() override;
};

// A template and what the generator must know of it before it exists.
struct ObstacleTemplate {
  Framework::ViewTemplate view;  // carries an Obstacle at its root
  int32_t requiredStage = 0;
  bool ignoreOffset = false;
  float width = 4;
};

struct ObstacleSeasonsData {
  std::vector<ObstacleTemplate> firstSeasonObstacles;
  std::vector<ObstacleTemplate> obstacles;
  std::vector<ObstacleTemplate> moneyPatternsObstacles;
  int32_t seasonLength = 5;
};

class LevelGenerator : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<const ObstacleSeasonsData> obstacleSeasonsData;
    Engine::ComponentHandle<Engine::Transform> ufoTransform;
    ReadOnly<GameState> gameState;
    std::shared_ptr<::Rx::ReactiveProperty<int32_t>> currentStage;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Engine::ComponentHandle<Obstacle>>> onObstacleCreated;
  };

  // Editor-set.
  float generationXOffset = 6;
  float generationDistance = 30;
  float removeDistance = 15;
  Difficulty difficulty;
  float randomVerticalOffset = 1.5f;

  void SetCtx(Ctx ctx);
  void UpdateGeneration();
  size_t SpawnedCount() const { return _spawnedObstacles.size(); }
  float GetTime() const;

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }

 private:
  void GenerateObstacle();
  void GenerateSpacing();
  void TryRemoveOlObstacle();

  Ctx _ctx;
  std::mt19937 _random;
  std::unique_ptr<ObstacleSeasons> _seasons;
  std::optional<std::chrono::system_clock::time_point> _startTime;  // when play began
  Engine::GameObjectHandle _levelRoot;
  Engine::Vector3 _currentGenerationPosition;
  std::vector<Engine::ComponentHandle<Obstacle>> _spawnedObstacles;
};

}  // namespace Vornek::Quintar::UfoRush
