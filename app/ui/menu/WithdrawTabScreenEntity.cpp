/*
 * Passes the balance, the e-mail state and both triggers on to the page's view and stores none of
 * them itself; without a view the entity is still returned, bound to nothing.
 */
#include "app/ui/menu/WithdrawTabScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<WithdrawTabScreenEntity> WithdrawTabScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<WithdrawTabScreenEntity>(new WithdrawTabScreenEntity());
  if (auto* view = ctx.view.Get())
    view->SetCtx({ctx.playerTokens, ctx.emailValidated, ctx.showWithdrawScreenTrigger, ctx.showSignUpScreenTrigger});
  return entity;
}

}  // namespace Vornek::Quintar::UI
