// The Blocks scene's entry point: the host's SetCtx builds the game (BlocksGameEntity) from
// the host's context and the scene's own references, owned by the entry point's object so
// that unloading the scene disposes the whole game. It keeps no copy of the context.
#pragma once

#include <memory>

#include "app/games/blocks/game/BlocksSceneContext.h"
#include "app/games/host/GameEntryPoint.h"

namespace Vornek::Quintar::Blocks {

class BlocksGameEntity;

class BlocksEntryPoint : public Games::GameEntryPoint {
 public:
  // Scene-set.
  SceneContext sceneContext;
  AssetsContext assetsContext;

  void SetCtx(Ctx ctx) override;

  // The running game, for tools and tests; null before SetCtx and once it is gone.
  std::shared_ptr<BlocksGameEntity> Game() const { return _game.lock(); }

 private:
  std::weak_ptr<BlocksGameEntity> _game;
};

}  // namespace Vornek::Quintar::Blocks
