#include "app/games/blocks/game/BlocksEntryPoint.h"

#include "app/games/blocks/game/BlocksGameEntity.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Blocks {

void BlocksEntryPoint::SetCtx(Ctx ctx) {
  ::Rx::AddTo(BlocksGameEntity::Create({std::move(ctx), sceneContext, assetsContext}), gameObject());
}

}  // namespace Vornek::Quintar::Blocks
