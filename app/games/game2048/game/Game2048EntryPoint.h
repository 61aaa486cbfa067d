// The 2048 scene's entry point: the host's SetCtx reads the tuning (a bad one ends the
// request with the host's zero result), gives the game's length to the host, connects the
// scene's LevelView to the host's context and starts the scene's GameManager with the score
// settings. The game lives as long as the scene.
#pragma once

#include "app/games/game2048/game/GameManager.h"
#include "app/games/host/GameEntryPoint.h"

namespace Vornek::Quintar::Game2048 {

class Game2048EntryPoint : public Games::GameEntryPoint {
 public:
  // Scene-set.
  Engine::ComponentHandle<Games::LevelView> levelView;
  Engine::ComponentHandle<GameManager> gameManager;

  void SetCtx(Ctx ctx) override;
};

}  // namespace Vornek::Quintar::Game2048
