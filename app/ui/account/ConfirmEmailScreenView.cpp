/*
 * Runs a two-step e-mail confirmation. SendEmail hands the typed address to one event and, on
 * success, swaps the e-mail pane for the code pane; SendCode parses the typed code and hands it to
 * a second event. Both answers go to ShowState while in progress and to ShowBriefly once finished.
 * Each pane has its own reset timer, so a result in one does not cut short the other's.
 */
#include "app/ui/account/ConfirmEmailScreenView.h"

#include "framework/text/Parser.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void ConfirmEmailScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(sendEmailButton, [this] { SendEmail(); });
  OnClick(sendCodeButton, [this] { SendCode(); });
}

void ConfirmEmailScreenView::SendEmail() {
  if (!_ctx.sendEmailEvent) return;
  // The answer may come after the view is gone, so the callback holds a handle and checks it
  // through Alive instead of capturing this.
  Engine::ComponentHandle<ConfirmEmailScreenView> self = this;
  _ctx.sendEmailEvent->Notify(TextOf(emailInputField), [self](OperationState state) {
    auto* view = Alive(self);
    if (!view || state == OperationState::None) return;
    if (state == OperationState::InProgress) return ShowState(view->sendEmailUIStates, state);
    if (state == OperationState::Success) {
      SetShown(view->sendEmailUIState, false);
      SetShown(view->sendCodeUIState, true);
    }
    view->ShowBriefly(view->sendEmailUIStates, view->emailUiStateTimer, state);
  });
}

void ConfirmEmailScreenView::SendCode() {
  // A code that is no unsigned 32-bit number cannot be right: shown as a failure, not sent.
  auto code = Framework::Text::Parser::TryParseUInt32Code(TextOf(codeInputField));
  if (!code) return ShowBriefly(sendCodeUIStates, codeUiStateTimer, OperationState::Failure);
  if (!_ctx.sendEmailCodeEvent) return;
  Engine::ComponentHandle<ConfirmEmailScreenView> self = this;
  _ctx.sendEmailCodeEvent->Notify(*code, [self](OperationState state) {
    auto* view = Alive(self);
    if (!view || state == OperationState::None) return;
    if (state == OperationState::InProgress) return ShowState(view->sendCodeUIStates, state);
    view->ShowBriefly(view->sendCodeUIStates, view->codeUiStateTimer, state);
  });
}

// Shows the indicator whose key equals the state and hides the rest; a pane with no entry for None
// ends up blank.
void ConfirmEmailScreenView::ShowState(const States& pane, OperationState state) {
  for (const auto& [key, indicator] : pane) SetShown(indicator, key == state);
}

void ConfirmEmailScreenView::ShowBriefly(const States& pane, ::Rx::DisposablePtr& timer, OperationState state) {
  ShowState(pane, state);
  // Without this, a failure at 0 s followed by another at 0.6 s would be cleared at 1.0 s by the
  // first timer; replacing it keeps the second until 1.6 s.
  if (timer) timer->Dispose();
  Engine::ComponentHandle<ConfirmEmailScreenView> self = this;
  const States* which = &pane;  // a member of this view, alive while the view is
  timer = ::Rx::Observable::Timer(Engine::TimeKind::Real, SuccessAndFailureTime)
              ->Subscribe([self, which](const ::Rx::Unit&) {
                if (Alive(self)) ShowState(*which, OperationState::None);
              });
}

void ConfirmEmailScreenView::OnDestroyed() {
  for (auto* timer : {&emailUiStateTimer, &codeUiStateTimer})
    if (auto pending = std::move(*timer)) pending->Dispose();
  _ctx = {};
}

}  // namespace Vornek::Quintar::UI
