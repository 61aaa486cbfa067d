#include "app/ui/account/AccountScreenEntity.h"

#include "app/ui/account/AccountScreens.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<AccountScreenEntity> AccountScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<AccountScreenEntity>(new AccountScreenEntity(std::move(ctx)));
  auto* self = entity.get();
  self->closeSubscreenTrigger = self->AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  self->showChangePasswordCommand = self->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  self->showDeleteAccountScreenCommand = self->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  self->AddUnsafe(self->closeSubscreenTrigger->Subscribe([self] { self->CloseSubscreen(); }));
  self->AddUnsafe(
      self->showChangePasswordCommand->Subscribe([self](const ::Rx::Unit&) { self->ShowChangePassword(); }));
  self->AddUnsafe(
      self->showDeleteAccountScreenCommand->Subscribe([self](const ::Rx::Unit&) { self->ShowDeleteAccount(); }));
  auto& c = self->_ctx;
  self->view = self->OpenScreen<AccountScreenView>(
      c.viewAsset, c.uiRoot,
      AccountScreenView::Ctx{.id = c.id,
                             .closeSubscreenTrigger = c.closeScreenTrigger,
                             .showChangePasswordScreenCommand = self->showChangePasswordCommand,
                             .showDeleteAccountScreenCommand = self->showDeleteAccountScreenCommand,
                             .signOutTrigger = c.signOutTrigger,
                             .showPrivacyPolicy = c.showPrivacyPolicy,
                             .showTerms = c.showTerms,
                             .showLegal = c.showLegal});
  if (auto* opened = self->view.Get()) opened->gameObject().SetActive(true);
  return entity;
}

// The new sub-screen is built first, the previous one disposed after.
void AccountScreenEntity::ShowChangePassword() {
  auto* opened = view.Get();
  if (!opened || IsDisposed()) return;
  ShowSubscreen(ChangePasswordScreenEntity::Create(
      {opened->ChangePasswordScreenViewTemplate(), _ctx.uiRoot, {closeSubscreenTrigger, _ctx.changePasswordEvent}}));
}

void AccountScreenEntity::ShowDeleteAccount() {
  auto* opened = view.Get();
  if (!opened || IsDisposed()) return;
  ShowSubscreen(DeleteAccountScreenEntity::Create(
      {opened->DeleteAccountScreenViewTemplate(), _ctx.uiRoot, {closeSubscreenTrigger, _ctx.deleteProfileEvent}}));
}

}  // namespace Vornek::Quintar::UI
