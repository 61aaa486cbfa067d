/*
 * Places obstacles ahead of the player, sets them moving and removes them once they are far
 * behind. SetCtx prepares the season order and subscribes UpdateGeneration to the fixed update; a
 * run adds at most one obstacle with its spacing, then removes at most one.
 * _currentGenerationPosition marks where the next obstacle goes and, once set, advances along x
 * alone. Play time, counted from the Action state, sets the difficulty of each new obstacle.
 * Rocket salvos run by themselves once something enters their trigger.
 */
#include "app/games/ufo_rush/game/Obstacles.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UfoRush {

namespace {
// The object's own up axis in the world, of unit length.
Engine::Vector3 Up(const Engine::Transform& t) {
  // Subtracting the transformed origin cancels the object's position and leaves rotation and
  // scale; dividing by the length removes the scale.
  const auto d = t.TransformPoint({0, 1, 0}) - t.TransformPoint({0, 0, 0});
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // An object scaled to nothing has no direction, so world up stands in and the division by zero
  // is avoided.
  return length > 0 ? d * (1 / length) : Engine::Vector3{0, 1, 0};
}
}  // namespace

void ColumnsObstacle::SetVerticalDistance(float distance) {
  for (auto& handle : _columns) {
    auto* column = handle.Get();
    if (!column) continue;
    // Starting again from the local origin keeps repeated calls from adding up.
    column->SetLocalPosition({});
    column->SetPosition(column->Position() - Up(*column) * (distance * 0.5f));
  }
}

void DynamicColumnsObstacle::StartMoveUp() {
  auto* root = _dynamicRoot.Get();
  // A zero speed means the root stays still, and would divide by zero below.
  if (!root || _speed == 0) return;
  const auto up = Up(*root);
  // Starts half the distance below the placed position, so the swing is centred on it: with a
  // distance of 2 it runs from -1 to +1. The end points are world positions fixed here, so the
  // obstacle must be in place before this call.
  root->SetPosition(root->Position() - up * (_distance * 0.5f));
  // A distance of 2 at speed 1 gives 4 seconds per leg; abs keeps the duration positive for a
  // negative speed.
  const double seconds = std::abs(2 * _distance / _speed);
  Engine::Tween::Move(*root, root->Position() + up * _distance, seconds)
      .SetEase(Engine::Tween::Ease::Linear)
      .SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void RocketView::Update() {
  // Rockets wait where the template put them until the salvo activates them through SetCtx.
  if (!_isActive) return;
  auto& t = Engine::Transform::Of(gameObject());
  t.SetPosition(t.Position() + _velocity * static_cast<float>(Engine::Time::DeltaTime()));
}

void WarningView::Start() {
  Engine::Tween::Scale(Engine::Transform::Of(gameObject()), 0.8f, 0.5).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void RocketsObstacle::Start() {
  if (auto* warnings = _warningsRoot.Get()) warnings->SetActive(false);
}

void RocketsObstacle::OnTriggerEnter(Engine::BoxCollider2D&) {
  // Only the first entry launches the salvo; later ones would start the timers again.
  if (_isTriggered) return;
  _isTriggered = true;
  if (auto* warnings = _warningsRoot.Get()) {
    warnings->SetActive(true);
    // The signs stay on screen while the camera moves on.
    if (auto* camera = Engine::Camera::Main()) warnings->SetParent(&camera->gameObject());
  }
  for (auto& rocket : _rocketViews)
    if (auto* view = rocket.Get()) view->SetCtx({true, {_rocketsXSpeed, 0, 0}});
  // The timers may fire after the generator has removed this obstacle, so they capture handles
  // instead of this.
  Engine::GameObjectHandle warnings = _warningsRoot, self(&gameObject());
  Engine::Timers::Start(Engine::TimeKind::Game, _destroyWarningsTime, 0, [warnings] { Engine::Destroy(warnings); });
  Engine::Timers::Start(Engine::TimeKind::Game, _destroyTime, 0, [self, warnings] {
    // The warnings may hang under the camera by now, so destroying the salvo alone would not
    // remove them if this timer came first.
    Engine::Destroy(warnings);
    Engine::Destroy(self);
  });
}

void LevelGenerator::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  _random.seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  _levelRoot = Engine::GameObject::Create("LevelRoot");
  _spawnedObstacles.clear();
  // Dereferenced at once, so the context must carry season data.
  const auto& data = *_ctx.obstacleSeasonsData;
  // Only the required stages are passed on, in the same order as the templates, because
  // GenerateObstacle uses the returned index on the original lists.
  auto stages = [](const std::vector<ObstacleTemplate>& list) {
    std::vector<int32_t> out;
    for (auto& t : list) out.push_back(t.requiredStage);
    return out;
  };
  _seasons = std::make_unique<ObstacleSeasons>(stages(data.firstSeasonObstacles), stages(data.obstacles),
                                               stages(data.moneyPatternsObstacles), data.seasonLength);
  _currentGenerationPosition =
      Engine::Transform::Of(gameObject()).Position() + Engine::Vector3{generationXOffset, 0, 0};
  if (_ctx.gameState)
    ::Rx::AddTo(_ctx.gameState->Subscribe([this](const GameState& state) {
      // Each change to Action restarts the clock, and the difficulty with it.
      if (state == GameState::Action) _startTime = Engine::Time::UtcNow();
    }),
                gameObject());
  ::Rx::AddTo(::Rx::Observable::EveryFixedUpdate()->Subscribe([this](const ::Rx::Unit&) { UpdateGeneration(); }),
              gameObject());
}

float LevelGenerator::GetTime() const {
  // Obstacles placed before play begins get the starting difficulty.
  if (!_startTime) return 0;
  return std::chrono::duration<float>(Engine::Time::UtcNow() - *_startTime).count();
}

void LevelGenerator::UpdateGeneration() {
  auto* ufo = _ctx.ufoTransform.Get();
  if (!ufo || !_seasons) return;
  const auto d = ufo->Position() - _currentGenerationPosition;
  // One obstacle per step until the front is far enough ahead. With the defaults, a player at the
  // generator's position and obstacles 4 wide, the front goes from 6 to 16, 26 and 36, then waits
  // for the player.
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < generationDistance) {
    GenerateObstacle();
    GenerateSpacing();
  }
  TryRemoveOlObstacle();
}

void LevelGenerator::GenerateObstacle() {
  const int32_t stage = _ctx.currentStage ? _ctx.currentStage->Value() : 0;
  auto pick = _seasons->Next(stage, [](size_t bound) {
    return static_cast<size_t>(Engine::Random::Current().Range(0, static_cast<int>(bound)));
  });
  const float u = std::uniform_real_distribution<float>(0, 1)(_random);
  if (!pick) {
    ::Debug::LogError("LevelGenerator: no obstacle template is allowed at stage " + std::to_string(stage));
    // Moves on all the same, leaving an empty stretch, and a later step tries again.
    _currentGenerationPosition = _currentGenerationPosition + Engine::Vector3{4, 0, 0};
    return;
  }
  const auto& data = *_ctx.obstacleSeasonsData;
  const auto& list = pick->list == ObstacleSeasons::List::FirstSeason ? data.firstSeasonObstacles
                     : pick->list == ObstacleSeasons::List::Obstacles ? data.obstacles
                                                                      : data.moneyPatternsObstacles;
  const ObstacleTemplate& chosen = list[pick->index];
  // u = 0 lifts the obstacle by the full randomVerticalOffset, 0.5 leaves it level, and values
  // near 1 lower it by almost as much.
  const Engine::Vector3 offset =
      chosen.ignoreOffset ? Engine::Vector3{} : Engine::Vector3{0, randomVerticalOffset * (1 - 2 * u), 0};
  auto* root = _levelRoot.Get();
  auto* instance = root ? chosen.view.Instantiate<Obstacle>(*root) : nullptr;
  const float t = GetTime();
  if (instance) {
    Engine::Transform::Of(instance->gameObject()).SetPosition(_currentGenerationPosition + offset);
    _spawnedObstacles.emplace_back(instance);
    // Listeners get the obstacle already positioned, but before its gap and movement are set
    // below.
    if (_ctx.onObstacleCreated) _ctx.onObstacleCreated->Notify(Engine::ComponentHandle<Obstacle>(instance));
    if (auto* columns = dynamic_cast<ColumnsObstacle*>(instance)) columns->SetVerticalDistance(difficulty.ColumnGap(t));
    // A moving obstacle is also a ColumnsObstacle, so it passes through both branches. Its speed
    // must be set before StartMoveUp, which derives the duration from it.
    if (auto* moving = dynamic_cast<DynamicColumnsObstacle*>(instance)) {
      moving->_speed = difficulty.MovementSpeed(t);
      moving->StartMoveUp();
    }
  }
  // The template's width stands in when the instance or its bounds are missing, so the front still
  // advances.
  const float width = instance && instance->Bounds() ? instance->Bounds()->Width() : chosen.width;
  _currentGenerationPosition = _currentGenerationPosition + Engine::Vector3{width, 0, 0};
}

void LevelGenerator::GenerateSpacing() {
  _currentGenerationPosition = _currentGenerationPosition + Engine::Vector3{difficulty.Spacing(GetTime()), 0, 0};
}

void LevelGenerator::TryRemoveOlObstacle() {
  if (_spawnedObstacles.empty()) return;
  // Obstacles are added with growing x, so the front of the list is the one furthest behind.
  auto* oldest = _spawnedObstacles.front().Get();
  if (!oldest) {
    _spawnedObstacles.erase(_spawnedObstacles.begin());  // a salvo that destroyed itself
    return;
  }
  auto* ufo = _ctx.ufoTransform.Get();
  if (!ufo) return;
  const float x = Engine::Transform::Of(oldest->gameObject()).Position().x, ufoX = ufo->Position().x;
  // With a removeDistance of 15, an obstacle at x = 10 goes once the player is past 25.
  if (x <= ufoX && ufoX - x > removeDistance) {
    _spawnedObstacles.erase(_spawnedObstacles.begin());
    Engine::Destroy(&oldest->gameObject());
  }
}

}  // namespace Vornek::Quintar::UfoRush
