/*
 * Wires the age request together from reactive properties and commands that the age gate and the
 * view share. The view writes the birthday, the gate turns it into the confirm and error states,
 * and the view shows those states. Both the close and the save command end in Close, which hands
 * over the answer and disposes the screen. The properties and commands have to exist before the
 * gate and the view are created, since both receive them as shared pointers.
 */
#include "app/ui/wallet/AgeRequestScreenEntity.h"

#include <utility>

#include "app/ui/hub/ExternalUrl.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<AgeRequestScreenEntity> AgeRequestScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<AgeRequestScreenEntity>(new AgeRequestScreenEntity(std::move(ctx)));
  auto& e = *entity;
  e.nextButtonActive = e.AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  e.errorMessageActive = e.AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  // The property holds DateTime::min() rather than a picked date until the view first writes a
  // birthday.
  e.birthdayDate =
      e.AddUnsafe(std::make_shared<::Rx::ReactiveProperty<Framework::DateTime>>(Framework::DateTime::min()));
  e.showPrivacyPolicy = e.AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  e.showTerms = e.AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  e.closeScreenCommand = e.AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  // The gate holds even if a confirm button is reachable while locked.
  e.saveAgeCommand = e.AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>(*e.nextButtonActive, false));
  e.pm = e.AddUnsafe(Withdraw::AgeRequestScreenPm::Create({.nextButtonActive = e.nextButtonActive,
                                                           .errorMessageActive = e.errorMessageActive,
                                                           .birthdayDate = e.birthdayDate,
                                                           .localNow = e._ctx.localNow}));
  e.AddUnsafe(e.showPrivacyPolicy->Subscribe([] { ShowPrivacyPolicy(); }));
  e.AddUnsafe(e.showTerms->Subscribe([] { ShowTerms(); }));
  // The handlers capture a plain pointer because a shared one, held by subscriptions registered
  // with the entity, would form a cycle and keep the entity alive.
  auto* raw = entity.get();
  e.AddUnsafe(e.closeScreenCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Close(false); }));
  e.AddUnsafe(e.saveAgeCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Close(true); }));
  e.view = e.OpenScreen<AgeRequestScreenView>(
      e._ctx.viewAsset, e._ctx.uiRoot,
      AgeRequestScreenView::Ctx{e.nextButtonActive, e.errorMessageActive, e.birthdayDate, e._ctx.notificationsDisabled,
                                e.showPrivacyPolicy, e.showTerms, e.closeScreenCommand, e.saveAgeCommand});
  return entity;
}

void AgeRequestScreenEntity::ShowPrivacyPolicy() { ExternalUrl::Open(PRIVACY_POLICY_URL); }
void AgeRequestScreenEntity::ShowTerms() { ExternalUrl::Open(TERMS_URL); }

// Answered once: a second tap in the same frame finds the screen already closed.
void AgeRequestScreenEntity::Close(bool confirmed) {
  if (IsDisposed()) return;
  // The callback is taken out of the context before it runs, so a callback that leads back into
  // Close finds nothing left to answer.
  auto answer = std::exchange(_ctx.onCloseScreen, nullptr);
  if (answer) answer(confirmed);
  Dispose();
}

}  // namespace Vornek::Quintar::UI
