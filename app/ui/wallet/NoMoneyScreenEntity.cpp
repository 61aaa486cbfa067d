/*
 * Offers two ways out of the screen, each a command handed to the view: one executes the shop
 * command and then disposes the screen, the other just disposes it.
 */
#include "app/ui/wallet/NoMoneyScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<NoMoneyScreenEntity> NoMoneyScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<NoMoneyScreenEntity>(new NoMoneyScreenEntity(std::move(ctx)));
  auto* raw = entity.get();
  auto bank = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  auto close = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  entity->AddUnsafe(bank->Subscribe([raw](const ::Rx::Unit&) {
    // The shop command gets a new context carrying only this screen's source. It runs before
    // Dispose, while the entity's context is still needed; without a shop command the screen just
    // closes.
    if (auto& shop = raw->_ctx.showShopScreenCommand) shop->Execute(ShowScreenCtx{raw->_ctx.showScreenCtx.source});
    raw->Dispose();
  }));
  entity->AddUnsafe(close->Subscribe([raw](const ::Rx::Unit&) { raw->Dispose(); }));
  entity->view = entity->OpenScreen<NoMoneyScreenView>(entity->_ctx.viewAsset, entity->_ctx.uiRoot,
                                                       NoMoneyScreenView::Ctx{bank, close});
  return entity;
}

}  // namespace Vornek::Quintar::UI
