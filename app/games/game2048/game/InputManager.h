// The keyboard: while an arrow key is held the board is asked to move that way every frame
// (left before right before up before down), so a held key repeats moves as each one ends.
#pragma once

#include "app/games/game2048/game/GameManager.h"

namespace Vornek::Quintar::Game2048 {

class InputManager : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<GameManager> _gameManager;

 protected:
  void Update() override;
};

}  // namespace Vornek::Quintar::Game2048
