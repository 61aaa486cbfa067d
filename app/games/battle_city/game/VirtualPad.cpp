/*
 * Pointer events record where the finger went down and where it is now; Update turns the two
 * points into a direction once per frame, and the tank reads that through Direction.
 */
#include "app/games/battle_city/game/VirtualPad.h"

#include "engine/Preferences.h"
#include "engine/transform/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::BattleCity {

namespace {
Vec2 From(Engine::Vector2 v) { return {v.x, v.y}; }
}  // namespace

void VirtualPad::OnPointerDown(const Engine::UI::PointerEventData& data) {
  _isTouched.SetValue(true);
  Engine::Preferences::SetInt(IsTutorCompletedField, 1);
  // Both points start equal, so the offset is zero until the finger moves.
  _pointerDownPosition = _pointerCurrentPosition = From(data.position);
  MoveImages();
}

// Only stores the point: several drags within one frame lead to a single evaluation, from the
// latest.
void VirtualPad::OnDrag(const Engine::UI::PointerEventData& data) { _pointerCurrentPosition = From(data.position); }

void VirtualPad::OnPointerUp(const Engine::UI::PointerEventData&) {
  _isTouched.SetValue(false);
  _pointerDownPosition = _pointerCurrentPosition = {};
  _direction = {};
  // Released, the knob rests in the pad's middle again.
  for (const auto* handle : {&_downPositionImage, &_currentPositionImage})
    if (auto* image = handle->Get()) Engine::UI::RectTransform::Of(*image).SetAnchoredPosition({0, 0});
}

void VirtualPad::Update() {
  if (!_isTouched.Value()) {
    _direction = {};
    return;
  }
  const auto pad = PadDirection::Evaluate(_pointerDownPosition, _pointerCurrentPosition, _minDistance, _maxDistance);
  // The centre is kept as Evaluate returns it, so the next frame measures from the moved centre
  // and not from the first touch.
  _pointerDownPosition = pad.down;
  _direction = pad.direction;
  MoveImages();
}

void VirtualPad::MoveImages() {
  if (auto* image = _downPositionImage.Get())
    Engine::Transform::Of(*image).SetPosition({_pointerDownPosition.x, _pointerDownPosition.y, 0});
  if (auto* image = _currentPositionImage.Get())
    Engine::Transform::Of(*image).SetPosition({_pointerCurrentPosition.x, _pointerCurrentPosition.y, 0});
}

}  // namespace Vornek::Quintar::BattleCity
