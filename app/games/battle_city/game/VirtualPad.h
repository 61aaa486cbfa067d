// The floating touch pad under the field: where the finger goes down is the pad's centre,
// its offset from there drives the tank (PadDirection: a dead zone, one axis at a time, the
// centre following a finger that goes past the outer radius), and the two images show the
// centre and the finger. Touching it counts as having seen the tutorial.
#pragma once

#include "app/games/battle_city/core/PadDirection.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::BattleCity {

class VirtualPad : public Engine::Component,
                   public Engine::UI::IPointerDownHandler,
                   public Engine::UI::IPointerUpHandler,
                   public Engine::UI::IDragHandler {
 public:
  static constexpr const char* IsTutorCompletedField = "BattleCityIstutorCompleted";

  // Editor-set; distances in screen pixels.
  Engine::GameObjectHandle _downPositionImage;
  Engine::GameObjectHandle _currentPositionImage;
  float _minDistance = 20;
  float _maxDistance = 120;

  Vec2 Direction() const { return _direction; }
  bool IsTouched() const { return _isTouched.Value(); }

  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;
  void OnDrag(const Engine::UI::PointerEventData& data) override;

 private:
  void Update() override;
  void MoveImages();

  Vec2 _direction;
  Vec2 _pointerDownPosition;
  Vec2 _pointerCurrentPosition;
  ::Rx::ReactiveProperty<bool> _isTouched{false};
};

}  // namespace Vornek::Quintar::BattleCity
