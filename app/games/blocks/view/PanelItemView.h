// What a figure and a bonus in a panel slot share: they are pressed, dragged onto the
// field and released, all in world space seen through the scene's camera. Each of the
// three steps is refused after game over, while the game is paused or while input is
// blocked (a field clear); a release after game over only puts the item back in its slot,
// a release while paused or blocked leaves it where it was dragged. The item also goes back
// to its slot when the game ends while it is shown. A subclass says how it lifts, goes
// back and reports each step.
#pragma once

#include <memory>

#include "app/games/blocks/view/BlocksViewTypes.h"
#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Blocks {

class PanelItemView : public Framework::BaseComponent,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IDragHandler,
                      public Engine::UI::IPointerUpHandler {
 public:
  // World units the item floats above the pointer while dragged (the finger hides less).
  static constexpr float POINTER_Y_OFFSET = 2;

  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void OnDrag(const Engine::UI::PointerEventData& data) override;
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;

  Engine::Vector3 WorldPosition() const;

 protected:
  struct InputCtx {
    std::shared_ptr<ReadOnlyProperty<bool>> gamePaused;
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;
    std::shared_ptr<ReadOnlyProperty<bool>> inputAllowed;
    std::shared_ptr<PlaySoundEvent> playSound;
    Engine::ComponentHandle<Engine::Camera> camera;
    AudioClip selectSound;
  };

  // Keeps the context and follows the game state for the object's lifetime.
  void SetInputCtx(InputCtx ctx);

  virtual void Lift() = 0;
  virtual void ReturnToSlot() = 0;
  virtual void RaiseTake(Engine::Vector3 position) = 0;
  virtual void RaiseDrag(Engine::Vector3 position) = 0;
  virtual void RaisePlace(Engine::Vector3 position) = 0;

  void OnCreated() override;

 private:
  bool InputRefused() const;
  void Release();

  InputCtx _input;
  Engine::Vector3 _screenPoint;  // the item's screen point at the press; z is its depth
  Engine::Vector3 _offset;       // item minus the pointer's world point at the press
};

}  // namespace Vornek::Quintar::Blocks
