/*
 * Opens the progress view on the data and commands it is given, and disposes itself when the close
 * signal fires. The view's close button only executes the try-manually-close command, so a click
 * alone does not dispose the screen here.
 */
#include "app/ui/wallet/MultipleAdShowScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<MultipleAdShowScreenEntity> MultipleAdShowScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<MultipleAdShowScreenEntity>(new MultipleAdShowScreenEntity(std::move(ctx)));
  auto* raw = entity.get();
  auto& c = entity->_ctx;
  if (c.closeScreenCommand)
    entity->AddUnsafe(c.closeScreenCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Dispose(); }));
  entity->view = entity->OpenScreen<MultipleAdShowScreenView>(
      c.viewAsset, c.uiRoot,
      MultipleAdShowScreenView::Ctx{c.multipleAdsShowScreenData, c.tryManuallyCloseScreenCommand});
  return entity;
}

}  // namespace Vornek::Quintar::UI
