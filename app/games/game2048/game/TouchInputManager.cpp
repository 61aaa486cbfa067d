/*
 * Judges a touch once, when the pointer is lifted, and passes any swipe found to
 * GameManager::Move.
 */
#include "app/games/game2048/game/TouchInputManager.h"

#include <cmath>

namespace Vornek::Quintar::Game2048 {

std::optional<MoveDirection> TouchInputManager::SwipeDirection(Engine::Vector2 first, Engine::Vector2 last,
                                                               float dragDistance) {
  const float dx = last.x - first.x, dy = last.y - first.y;
  if (std::fabs(dx) <= dragDistance && std::fabs(dy) <= dragDistance) return std::nullopt;
  // With dragDistance 60, a drag of (100, 80) is RIGHT; equal lengths such as (80, 80) fall
  // through to the vertical axis and give UP.
  if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? MoveDirection::RIGHT : MoveDirection::LEFT;
  return dy > 0 ? MoveDirection::UP : MoveDirection::DOWN;
}

void TouchInputManager::OnPointerUp(const Engine::UI::PointerEventData& data) {
  lp = data.position;
  if (auto direction = SwipeDirection(fp, lp, dragDistance))
    if (auto* manager = _gameManager.Get()) manager->Move(*direction);
}

}  // namespace Vornek::Quintar::Game2048
