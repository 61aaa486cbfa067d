/*
 * Builds the game and hands its ownership to the scene object, keeping a weak reference for Game()
 * to lock.
 */
#include "app/games/blocks/game/BlocksEntryPoint.h"

#include "app/games/blocks/game/BlocksGameEntity.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Blocks {

void BlocksEntryPoint::SetCtx(Ctx ctx) {
  auto game = BlocksGameEntity::Create({std::move(ctx), sceneContext, assetsContext});
  _game = game;
  ::Rx::AddTo(std::move(game), gameObject());
}

}  // namespace Vornek::Quintar::Blocks
