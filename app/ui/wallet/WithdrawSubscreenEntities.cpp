/*
 * Builds the withdraw sub-screens: each Create makes an entity, opens its view under the given
 * root and passes on the rest of the context. The result notice has no context of its own, so its
 * close button is wired here.
 */
#include "app/ui/wallet/WithdrawSubscreenEntities.h"

#include "app/ui/theme/UiBind.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<PayPalEmailScreenEntity> PayPalEmailScreenEntity::Create(Ctx ctx) {
  // The constructor is private, so std::make_shared could not reach it.
  auto entity = std::shared_ptr<PayPalEmailScreenEntity>(new PayPalEmailScreenEntity());
  entity->view = entity->OpenScreen<PayPalEmailScreenView>(
      ctx.viewAsset, ctx.uiRoot, PayPalEmailScreenView::Ctx{ctx.closeScreenCommand, ctx.email});
  return entity;
}

std::shared_ptr<PrimaryAddressScreenEntity> PrimaryAddressScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<PrimaryAddressScreenEntity>(new PrimaryAddressScreenEntity());
  entity->view = entity->OpenScreen<PrimaryAddressScreenView>(
      ctx.viewAsset, ctx.uiRoot,
      PrimaryAddressScreenView::Ctx{ctx.closeScreenCommand, ctx.firstName, ctx.lastName, ctx.streetAddress1,
                                    ctx.streetAddress2, ctx.country, ctx.city, ctx.state, ctx.postalCode});
  return entity;
}

std::shared_ptr<WithdrawResultScreenEntity> WithdrawResultScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<WithdrawResultScreenEntity>(new WithdrawResultScreenEntity());
  auto* parent = ctx.uiRoot.Get();
  // Without a root there is nothing to attach to; the caller still gets an entity, but its View()
  // is null.
  auto* opened =
      parent ? entity->AttachComponent(ctx.viewAsset.Instantiate<WithdrawResultScreenView>(*parent)) : nullptr;
  if (!opened) return entity;
  entity->view = opened;
  // Captures the command alone, so the handler depends on neither the entity nor the context.
  UiBind::OnClick(opened->closeButton, [close = ctx.closeScreenCommand] {
    if (close) close->Execute();
  });
  return entity;
}

}  // namespace Vornek::Quintar::UI
