/*
 * Wires one message screen: the view executes a close command, and the command's subscription runs
 * the ctx's `screenClosed`.
 */
#include "app/ui/location/LocationScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<LocationScreenEntity> LocationScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<LocationScreenEntity>(new LocationScreenEntity(std::move(ctx)));
  auto* raw = entity.get();
  // Made before the view is opened, because the view's ctx carries it.
  auto close = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  entity->AddUnsafe(close->Subscribe([raw](const ::Rx::Unit&) {
    // An empty callback leaves the click without effect.
    if (raw->_ctx.screenClosed) raw->_ctx.screenClosed();
  }));
  entity->view = entity->OpenScreen<LocationScreenView>(entity->_ctx.viewAsset, entity->_ctx.uiRoot,
                                                        LocationScreenView::Ctx{entity->_ctx.buttonsEnabled, close});
  return entity;
}

}  // namespace Vornek::Quintar::UI
