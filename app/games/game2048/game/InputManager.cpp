/*
 * Turns held arrow keys into calls of GameManager::Move; nothing is remembered between frames,
 * since Move itself ignores requests outside play or while a move is still running.
 */
#include "app/games/game2048/game/InputManager.h"

#include "engine/Input.h"

namespace Vornek::Quintar::Game2048 {

void InputManager::Update() {
  auto* manager = _gameManager.Get();
  if (!manager) return;
  using Engine::KeyCode;
  if (Engine::Input::GetKey(KeyCode::LeftArrow))
    manager->Move(MoveDirection::LEFT);
  else if (Engine::Input::GetKey(KeyCode::RightArrow))
    manager->Move(MoveDirection::RIGHT);
  else if (Engine::Input::GetKey(KeyCode::UpArrow))
    manager->Move(MoveDirection::UP);
  else if (Engine::Input::GetKey(KeyCode::DownArrow))
    manager->Move(MoveDirection::DOWN);
}

}  // namespace Vornek::Quintar::Game2048
