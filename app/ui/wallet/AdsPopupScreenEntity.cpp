/*
 * Opens the ads pop-up and turns its two buttons' commands into one answer. The commands and their
 * subscriptions exist before the view, which receives the commands when it is opened.
 */
#include "app/ui/wallet/AdsPopupScreenEntity.h"

#include <utility>

namespace Vornek::Quintar::UI {

using Advertisements::AdsPopupScreenResult;

std::shared_ptr<AdsPopupScreenEntity> AdsPopupScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<AdsPopupScreenEntity>(new AdsPopupScreenEntity(std::move(ctx)));
  auto* raw = entity.get();
  entity->closeScreenCommand = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  entity->tryAgainScreenCommand = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  // Holds a plain pointer, since a shared one would make the entity own itself through its
  // subscription.
  entity->AddUnsafe(entity->tryAgainScreenCommand->Subscribe([raw](const ::Rx::Unit&) {
    raw->Answer(AdsPopupScreenResult::TRY_AGAIN);
    raw->Dispose();
  }));
  entity->AddUnsafe(entity->closeScreenCommand->Subscribe([raw](const ::Rx::Unit&) {
    raw->Answer(AdsPopupScreenResult::EXIT);
    raw->Dispose();
  }));
  entity->view = entity->OpenScreen<AdsPopupScreenView>(
      entity->_ctx.viewAsset, entity->_ctx.uiRoot,
      AdsPopupScreenView::Ctx{entity->tryAgainScreenCommand, entity->closeScreenCommand});
  // The callback runs inside Create here, and the caller gets an entity that is already disposed.
  if (!entity->view.Get()) {
    raw->Answer(AdsPopupScreenResult::EXIT);
    raw->Dispose();
  }
  return entity;
}

// Moved out before it runs: the answer may close what owns this pop-up.
void AdsPopupScreenEntity::Answer(AdsPopupScreenResult result) {
  // The exchange leaves null behind, so a second command finds nothing to call.
  if (auto callback = std::exchange(_ctx.adsPopupScreenResultCallback, nullptr)) callback(result);
}

}  // namespace Vornek::Quintar::UI
