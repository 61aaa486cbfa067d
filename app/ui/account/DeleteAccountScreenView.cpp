/*
 * Keeps the delete button locked unless the keyword is typed and no request is running; Check
 * applies that rule at binding, after an edit and whenever Delete changes requestRunning.
 */
#include "app/ui/account/DeleteAccountScreenView.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void DeleteAccountScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeScreenTrigger); });
  OnClick(deleteAccountButton, [this] { Delete(); });
  OnChanged(deleteInputField, [this](const std::string&) { Check(); });
  Check();
}

void DeleteAccountScreenView::Check() {
  ShowEnabled(deleteAccountButton, deleteAccountButtonLocked,
              !requestRunning && TextOf(deleteInputField) == DELETE_KEYWORD);
}

void DeleteAccountScreenView::Delete() {
  // Set before Notify, since a failure reported at once would otherwise be overwritten by the
  // lock.
  requestRunning = true;
  Check();
  if (!_ctx.deleteAccountEvent) return;
  Engine::ComponentHandle<DeleteAccountScreenView> self = this;
  _ctx.deleteAccountEvent->Notify([self](OperationState state) {
    auto* view = Alive(self);
    // Only a failure unlocks; after success the button stays locked, so the deletion is not
    // requested twice.
    if (!view || state != OperationState::Failure) return;
    view->requestRunning = false;
    view->Check();
  });
}

void DeleteAccountScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
