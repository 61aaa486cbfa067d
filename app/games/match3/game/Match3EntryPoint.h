// The Match3 scene's entry point: the host's SetCtx reads the tuning (a bad one ends the
// request with the host's zero result), gives the game's length to the host, connects the
// scene's LevelView to the host's context and builds the game (Match3GameEntity), owned by
// the entry point's object so that unloading the scene disposes it.
#pragma once

#include <memory>

#include "app/games/host/GameEntryPoint.h"
#include "app/games/match3/game/Match3GameEntity.h"

namespace Vornek::Quintar::Match3 {

class Match3EntryPoint : public Games::GameEntryPoint {
 public:
  // Scene-set.
  SceneContext sceneContext;

  void SetCtx(Ctx ctx) override;

  // The running game, for tools and tests; null before SetCtx and once it is gone.
  std::shared_ptr<Match3GameEntity> Game() const { return _game.lock(); }

 private:
  std::weak_ptr<Match3GameEntity> _game;
};

}  // namespace Vornek::Quintar::Match3
