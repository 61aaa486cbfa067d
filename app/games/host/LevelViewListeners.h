// The three callbacks a game component takes from its scene's LevelView (the game started,
// pause, the host's end of the game), removed together when the component goes, so the
// level never calls a component that is gone.
//
//   _levelListeners.Add(*level, [this] { Start(); }, [this](bool p) { Pause(p); },
//                       [this](GameOverExternalReason r) { End(r); });
//   _levelListeners.Remove();   // in OnDestroyed
#pragma once

#include <functional>

#include "app/games/host/LevelView.h"

namespace Vornek::Quintar::Games {

class LevelViewListeners {
 public:
  void Add(LevelView& level, std::function<void()> onStarted, std::function<void(bool)> onPaused,
           std::function<void(GameOverExternalReason)> onGameOver) {
    Remove();
    _level = &level;
    _started = level.OnGameStarted.Add(std::move(onStarted));
    _paused = level.GamePaused.Add(std::move(onPaused));
    _gameOver = level.GameOverExternal.Add(std::move(onGameOver));
  }
  void Remove() {
    if (auto* level = _level.Get()) {
      level->OnGameStarted.Remove(_started);
      level->GamePaused.Remove(_paused);
      level->GameOverExternal.Remove(_gameOver);
    }
    _level.Reset();
  }

 private:
  Engine::ComponentHandle<LevelView> _level;
  Engine::ListenerId _started{}, _paused{}, _gameOver{};
};

}  // namespace Vornek::Quintar::Games
