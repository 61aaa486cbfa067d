/*
 * Runs the withdraw screen: it creates the commands, opens the form and then asks for the age
 * unless a confirmation is stored. The form and its sub-screens act through these commands, and
 * the entity answers by opening or closing a sub-screen or by disposing itself. The e-mail
 * property is shared by the form and the e-mail entry.
 */
#include "app/ui/wallet/WithdrawScreenEntity.h"

#include <utility>

#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "app/ui/wallet/AgeRequestScreenEntity.h"
#include "app/ui/wallet/WithdrawSubscreenEntities.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<WithdrawScreenEntity> WithdrawScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<WithdrawScreenEntity>(new WithdrawScreenEntity(std::move(ctx)));
  auto& e = *entity;
  auto* raw = entity.get();
  e.paypalEmail = e.AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>(""));
  e.showPayPalEmailScreenCommand = e.AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  e.showWithdrawResultScreenEvent = e.AddUnsafe(std::make_shared<Framework::Rx::ReactiveEvent<bool>>());
  e.closeScreenCommand = e.AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  e.closeSubscreenCommand = e.AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  // The entity owns these subscriptions, so the lambdas take a raw pointer; a shared one would
  // make the entity keep itself alive.
  e.AddUnsafe(e.showPayPalEmailScreenCommand->Subscribe([raw](const ::Rx::Unit&) { raw->ShowPayPalEmailScreen(); }));
  e.AddUnsafe(e.showWithdrawResultScreenEvent->Subscribe([raw](const bool& ok) { raw->ShowWithdrawResultScreen(ok); }));
  e.AddUnsafe(e.closeScreenCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Dispose(); }));
  e.AddUnsafe(e.closeSubscreenCommand->Subscribe([raw](const ::Rx::Unit&) { raw->CloseActiveSubscreen(); }));
  e.view = e.OpenScreen<WithdrawScreenView>(
      e._ctx.viewAsset, e._ctx.uiRoot,
      WithdrawScreenView::Ctx{e._ctx.playerTokens, e.closeScreenCommand, e.showPayPalEmailScreenCommand,
                              e.showWithdrawResultScreenEvent, e.paypalEmail, e._ctx.getWithdrawalAvailableItems,
                              e._ctx.withdrawEvent});
  // Comes after `OpenScreen`, because the age request's template is read from the opened view.
  e.ShowAgeRequestScreen();
  return entity;
}

void WithdrawScreenEntity::ShowAgeRequestScreen() {
  auto& store = _ctx.keyValueStorage;
  // The transfer runs before the load, so a flag it brings into the store counts at once. Without
  // a store the answer is false and the age is asked.
  if (store) PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(AGE_CONFIRMED_SAVE, *store);
  const bool confirmed = store && store->Load<bool>(AGE_CONFIRMED_SAVE, false);
  if (_ctx.ageConfirmed) _ctx.ageConfirmed->SetValue(confirmed);
  if (confirmed) return;
  auto* form = view.Get();
  if (!form) return;
  // The callback holds a weak reference, so an answer that arrives after the screen is gone or
  // disposed is dropped.
  auto weak = WeakSelf(this);
  AddUnsafe(AgeRequestScreenEntity::Create({
      .viewAsset = form->ageRequestScreenViewTemplate,
      .uiRoot = _ctx.uiRoot,
      .notificationsDisabled = _ctx.notificationsDisabled,
      .onCloseScreen =
          [weak](bool confirmed) {
            if (auto self = weak.lock(); self && !self->IsDisposed()) self->OnAgeRequestClosed(confirmed);
          },
  }));
}

void WithdrawScreenEntity::OnAgeRequestClosed(bool confirmed) {
  if (_ctx.ageConfirmed) _ctx.ageConfirmed->SetValue(confirmed);
  if (!confirmed) {
    Dispose();
    return;
  }
  // Only a yes is saved; after a refusal the next opening asks again.
  if (_ctx.keyValueStorage) _ctx.keyValueStorage->Save(AGE_CONFIRMED_SAVE, true);
}

void WithdrawScreenEntity::ShowPayPalEmailScreen() {
  // The open sub-screen goes first, which keeps at most one open.
  CloseActiveSubscreen();
  auto* form = view.Get();
  if (!form || IsDisposed()) return;
  activeSubscreen = AddUnsafe(PayPalEmailScreenEntity::Create({
      .viewAsset = form->payPalEmailScreenViewTemplate,
      .uiRoot = _ctx.uiRoot,
      .closeScreenCommand = closeSubscreenCommand,
      .email = paypalEmail,
  }));
}

void WithdrawScreenEntity::ShowWithdrawResultScreen(bool success) {
  CloseActiveSubscreen();
  auto* form = view.Get();
  if (!form || IsDisposed()) return;
  auto close = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  auto* raw = this;
  AddUnsafe(close->Subscribe([raw](const ::Rx::Unit&) {
    // The order matters: the second command disposes this whole entity.
    raw->closeSubscreenCommand->Execute();
    raw->closeScreenCommand->Execute();
  }));
  activeSubscreen = AddUnsafe(WithdrawResultScreenEntity::Create({
      .viewAsset = form->withdrawResultScreenViewTemplate,
      .uiRoot = _ctx.uiRoot,
      .closeScreenCommand = close,
      .withdrawSuccess = success,
  }));
}

void WithdrawScreenEntity::CloseActiveSubscreen() {
  // The field is emptied before `Dispose` runs, so a nested call finds null and does not dispose
  // the sub-screen twice.
  if (auto open = std::exchange(activeSubscreen, nullptr)) open->Dispose();
}

void WithdrawScreenEntity::OnDispose() { CloseActiveSubscreen(); }

}  // namespace Vornek::Quintar::UI
