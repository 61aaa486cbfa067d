/*
 * Creates a close command, subscribes the entity's own disposal to it and passes it to the view,
 * so a click on the close button ends the screen.
 */
#include "app/ui/wallet/NoAdsScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<NoAdsScreenEntity> NoAdsScreenEntity::Create(const Framework::ViewTemplate& viewAsset,
                                                             const Engine::GameObjectHandle& uiRoot) {
  auto entity = std::shared_ptr<NoAdsScreenEntity>(new NoAdsScreenEntity());
  auto* raw = entity.get();
  entity->closeScreenCommand = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  // Subscribed before the view opens, so the command already has its effect when the button can
  // first be pressed.
  entity->AddUnsafe(entity->closeScreenCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Dispose(); }));
  entity->view =
      entity->OpenScreen<NoAdsScreenView>(viewAsset, uiRoot, NoAdsScreenView::Ctx{entity->closeScreenCommand});
  return entity;
}

}  // namespace Vornek::Quintar::UI
