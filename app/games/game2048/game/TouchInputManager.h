// Swipes on the board: the first and last pointer points of a touch; at its end, a distance
// above dragDistance pixels on either axis moves the board along the larger one (screen y
// grows upward, so a swipe up is UP).
#pragma once

#include "app/games/game2048/game/GameManager.h"
#include "engine/ui/EventSystem.h"

namespace Vornek::Quintar::Game2048 {

class TouchInputManager : public Framework::BaseComponent,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IPointerUpHandler {
 public:
  // Editor-set.
  Engine::ComponentHandle<GameManager> _gameManager;
  float dragDistance = 60;

  void OnPointerDown(const Engine::UI::PointerEventData& data) override { fp = lp = data.position; }
  void OnDrag(const Engine::UI::PointerEventData& data) override { lp = data.position; }
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;

  // The direction of a swipe from `first` to `last`; none within dragDistance.
  static std::optional<MoveDirection> SwipeDirection(Engine::Vector2 first, Engine::Vector2 last, float dragDistance);

 private:
  Engine::Vector2 fp;
  Engine::Vector2 lp;
};

}  // namespace Vornek::Quintar::Game2048
