// The falling-blocks scene's entry point: builds the game's shared state, the haptics
// queue and the GameLogic when the scene starts, wires the panels and the level colours,
// and starts play when the scene's LevelView reports the game started. Everything it
// builds goes with its object.
#pragma once

#include <memory>

#include "app/games/tetris/game/GameLogic.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Tetris {

class TetrisEnterPoint : public Framework::BaseComponent {
 public:
  // Editor-set.
  TetrisEngine::SceneContext _sceneContext;
  TetrisEngine::AssetsContext _assetsContext;

  // Null until the scene started, or when the settings could not start a game.
  const std::shared_ptr<TetrisEngine::GameLogic>& Logic() const { return _logic; }
  const std::shared_ptr<::Rx::ReactiveProperty<GameState>>& State() const { return _gameState; }
  const std::shared_ptr<::Rx::ReactiveProperty<int>>& CurrentScore() const { return _currentScore; }

 protected:
  void OnCreated() override { ReleaseOnDestroy(_logic, _playField, _gameState, _currentScore); }
  void Start() override;

 private:
  std::shared_ptr<TetrisEngine::GameLogic> _logic;
  std::shared_ptr<::Rx::ReactiveProperty<std::shared_ptr<TetrisEngine::PlayField>>> _playField;
  std::shared_ptr<::Rx::ReactiveProperty<GameState>> _gameState;
  std::shared_ptr<::Rx::ReactiveProperty<int>> _currentScore;
};

}  // namespace Vornek::Quintar::Tetris
