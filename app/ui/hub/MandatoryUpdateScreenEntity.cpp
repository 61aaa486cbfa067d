/*
 * Wires one required-update screen to the store page: Create makes the command, subscribes the
 * entity to it and hands it to the view, so a click travels from the view through the command to
 * OpenUpdateLink.
 */
#include "app/ui/hub/MandatoryUpdateScreenEntity.h"

#include "app/ui/hub/ExternalUrl.h"
#include "engine/Application.h"
#include "framework/startup/Root.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<MandatoryUpdateScreenEntity> MandatoryUpdateScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<MandatoryUpdateScreenEntity>(new MandatoryUpdateScreenEntity(std::move(ctx)));
  entity->openUpdateLink = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  // The raw pointer is enough, because the subscription is owned by the entity it points to.
  entity->AddUnsafe(entity->openUpdateLink->Subscribe([raw = entity.get()](const ::Rx::Unit&) { raw->OpenUpdateLink(); }));
  // Opened last, since the view's context copies the command pointer made above.
  entity->_view = entity->OpenScreen<MandatoryUpdateScreenView>(entity->_ctx.viewAsset, entity->_ctx.uiRoot,
                                                                MandatoryUpdateScreenView::Ctx{entity->openUpdateLink});
  return entity;
}

void MandatoryUpdateScreenEntity::OpenUpdateLink() {
  auto platform = Framework::Root::MetadataPlatform(Engine::Application::Platform());
  if (platform == "ios")
    ExternalUrl::Open(_ctx.iosStoreLink);
  else if (platform == "android")
    ExternalUrl::Open(_ctx.androidStoreLink);
}

}  // namespace Vornek::Quintar::UI
