/*
 * Carries a slot item with the pointer at the depth it had when it was pressed. The press lifts
 * the item and stores its screen depth and its offset from the pointer; each drag step reuses both
 * to place it. Release reports the drop and then sends the item back.
 */
#include "app/games/blocks/view/PanelItemView.h"

#include "engine/transform/Transform.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Blocks {

void PanelItemView::OnCreated() { ReleaseOnDestroy(_input); }

void PanelItemView::SetInputCtx(InputCtx ctx) {
  _input = std::move(ctx);
  if (!_input.gameState) return;
  // Own subscription, ended with this object.
  ::Rx::AddTo(_input.gameState->Subscribe([this](const GameState& state) {
    if (state == GameState::GameOver && gameObject().ActiveInHierarchy()) Release();
  }),
              gameObject());
}

Engine::Vector3 PanelItemView::WorldPosition() const { return Engine::Transform::Of(gameObject()).Position(); }

bool PanelItemView::InputRefused() const {
  if (_input.gameState && _input.gameState->Value() == GameState::GameOver) return true;
  if (_input.gamePaused && _input.gamePaused->Value()) return true;
  // A missing property refuses nothing, so without inputAllowed input counts as allowed.
  return _input.inputAllowed && !_input.inputAllowed->Value();
}

void PanelItemView::OnPointerDown(const Engine::UI::PointerEventData& data) {
  if (InputRefused()) return;
  // Lifting moves the item, so it has to happen before the depth and offset are measured.
  Lift();
  if (auto* camera = _input.camera.Get()) {
    _screenPoint = camera->WorldToScreenPoint(WorldPosition());
    // Keeps the item from jumping to the pointer: item x 3 and pointer x 2.5 store 0.5, so a drag
    // to x 4 puts it at 4.5.
    _offset = WorldPosition() - camera->ScreenToWorldPoint({data.position.x, data.position.y, _screenPoint.z});
  }
  RaiseTake(WorldPosition());
  if (_input.playSound) _input.playSound->Notify(OneShot(_input.selectSound));
}

void PanelItemView::OnDrag(const Engine::UI::PointerEventData& data) {
  if (InputRefused()) return;
  auto* camera = _input.camera.Get();
  if (!camera) return;
  const Engine::Vector3 pointer = camera->ScreenToWorldPoint({data.position.x, data.position.y, _screenPoint.z});
  Engine::Transform::Of(gameObject()).SetPosition(pointer + _offset + Engine::Vector3{0, POINTER_Y_OFFSET, 0});
  RaiseDrag(WorldPosition());
}

void PanelItemView::OnPointerUp(const Engine::UI::PointerEventData&) { Release(); }

void PanelItemView::Release() {
  // Tested ahead of InputRefused, which is also true after game over and would leave the item out
  // of its slot.
  if (_input.gameState && _input.gameState->Value() == GameState::GameOver) {
    ReturnToSlot();
    return;
  }
  if (InputRefused()) return;
  // The rules run inside this event, while the item still stands where it was dropped.
  RaisePlace(WorldPosition());
  ReturnToSlot();
}

}  // namespace Vornek::Quintar::Blocks
