// The player's side of the scene: the UFO that flies forward, falls and jumps, the coins it
// collects, the camera that follows it and the parallax background.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/games/host/GameState.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UfoRush {

using GameState = Games::Common::GameState;
using ColliderHandle = Engine::ComponentHandle<Engine::BoxCollider2D>;
using CollisionEvent = Framework::Rx::ReactiveEvent<ColliderHandle>;
template <class T>
using ReadOnly = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;

// Points kept apart from their plain value, so a memory scanner does not find them.
class GuardedUInt32 {
 public:
  // XOR with the same key restores the value: 5 stored under key 9 is 12, and 12 ^ 9 is 5 again. A
  // copy takes the key along, so it still reads correctly at another address.
  explicit GuardedUInt32(uint32_t value = 0) : _key(KeyFor(this)), _value(value ^ _key) {}
  uint32_t Value() const { return _value ^ _key; }

 private:
  static uint32_t KeyFor(const void* where) {
    // Setting the lowest bit keeps the key from being zero, so the stored word always differs from
    // the plain value.
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(where) * 2654435761u) | 1u;
  }
  // Must stay declared before _value: members are initialised in declaration order, and _value is
  // computed from the key.
  uint32_t _key;
  uint32_t _value;
};

class UfoView : public Framework::BaseComponent, public Engine::ITriggerEnterHandler {
 public:
  // Each pointer may be null. Without gameState the UFO never moves, without speedMultiplier the
  // factor is 1, and the others just switch off their feature.
  struct Ctx {
    ReadOnly<GameState> gameState;
    ReadOnly<float> speedMultiplier;
    std::shared_ptr<CollisionEvent> onCollision;
    ReadOnly<bool> isMovementActive;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onAddVerticalVelocity;
  };

  // Editor-set.
  Engine::Vector3 movementVelocity{4, 0, 0};
  Engine::Vector3 jumpVelocity{0, 6, 0};
  // A downward acceleration with a positive y, since Move subtracts it. With 16 here and a jump of
  // 6, the UFO rises for 6 / 16 = 0.375 seconds.
  Engine::Vector3 gravityVelocity{0, 16, 0};
  float maxHeight = 3;
  Engine::ComponentHandle<Engine::ParticleSystem> smokeFx;

  void SetCtx(Ctx ctx);
  void Move(float dt);
  void Jump();
  void OnMovementIsActiveChanged(bool active);
  void OnTriggerEnter(Engine::BoxCollider2D& other) override;

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }
  void Update() override;

 private:
  Ctx _ctx;
  // The current vertical velocity, as opposed to the editor's gravityVelocity: Jump sets it and
  // Move lowers it.
  Engine::Vector3 _gravityVelocity;
  // Either movementVelocity or zero, switched by OnMovementIsActiveChanged.
  Engine::Vector3 _movementVelocity;
  bool _initialized = false;
};

class CoinView : public Framework::BaseComponent {
 public:
  Engine::ComponentHandle<Engine::SpriteRenderer> _spriteRenderer;
  Engine::ComponentHandle<Engine::BoxCollider2D> _collider;
  Engine::ComponentHandle<Engine::UI::Text> _pointsText;
  uint32_t _points = 1;
  bool _diamondOnTutorialArrow = false;

  // Before Start has run there is no guarded copy and the editor's value is returned. Afterwards a
  // change to _points no longer has an effect here.
  uint32_t Points() const { return _guarded ? _guarded->Value() : _points; }
  bool DiamondOnTutorialArrow() const { return _diamondOnTutorialArrow; }
  void Destroy();

 protected:
  void Start() override { _guarded = std::make_unique<GuardedUInt32>(_points); }

 private:
  std::unique_ptr<GuardedUInt32> _guarded;
};

class CameraFollow : public Engine::Component {
 public:
  Engine::ComponentHandle<Engine::Transform> target;
  // Subtracted from the target's x, so a negative value puts the camera ahead: a target at 10
  // gives a camera at 13.
  float xOffset = -3;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // Start replaces this with the camera's own z, which LateUpdate then keeps.
  float _z = -10;
};

class Background : public Framework::BaseComponent {
 public:
  std::vector<Engine::GameObjectHandle> layers;  // each holds its tiles, left to right
  // Units per second, matched to layers by index; a layer without a speed stays still. Negative
  // values scroll left, the direction the recycling in Update expects.
  std::vector<float> layersSpeeds;
  float minLocalXPosition = -20;

  void SetCtx(ReadOnly<GameState> gameState) {
    _gameState = std::move(gameState);
    _initialized = true;
  }

 protected:
  void OnCreated() override { ReleaseOnDestroy(_gameState); }
  void Update() override;

 private:
  ReadOnly<GameState> _gameState;
  bool _initialized = false;
};

}  // namespace Vornek::Quintar::UfoRush
