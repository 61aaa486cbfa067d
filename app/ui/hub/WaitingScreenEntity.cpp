/*
 * Opens the waiting overlay once and leaves showing and hiding to the view's own subscriptions.
 */
#include "app/ui/hub/WaitingScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<WaitingScreenEntity> WaitingScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<WaitingScreenEntity>(new WaitingScreenEntity(std::move(ctx)));
  // Made before the view opens, because the view's context takes a copy of this pointer.
  entity->_setType = entity->AddUnsafe(std::make_shared<Framework::Rx::ReactiveEvent<WaitingScreenType>>());
  entity->_view = entity->OpenScreen<WaitingScreenView>(
      entity->_ctx.viewAsset, entity->_ctx.uiRoot,
      WaitingScreenView::Ctx{entity->_ctx.showScreen, entity->_ctx.hideScreen, entity->_setType});
  return entity;
}

}  // namespace Vornek::Quintar::UI
