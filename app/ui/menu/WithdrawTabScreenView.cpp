/*
 * Wires the buttons to the triggers and lets the balance and the e-mail state drive the texts and
 * the visible buttons. Each input is optional: without it, the part of the page that depends on it
 * stays as laid out.
 */
#include "app/ui/menu/WithdrawTabScreenView.h"

#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/theme/UiBind.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void WithdrawTabScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(saveProfileButton, [this] {
    if (_ctx.showSignUpScreenTrigger) _ctx.showSignUpScreenTrigger->Notify();
  });
  // The hub's gate decides what opens.
  UiBind::OnClick(showWithdrawScreenButton, [this] {
    if (_ctx.showWithdrawScreenTrigger) _ctx.showWithdrawScreenTrigger->Notify();
  });
  UiBind::OnClick(showPayPalFeesButton, [] { ExternalUrl::Open(PAYPAL_FEES_URL); });
  if (_ctx.playerTokens)
    ::Rx::AddTo(_ctx.playerTokens->Subscribe([this](const double& tokens) {
      using Framework::Text::Formatter;
      // Always two decimals: 12.5 is shown as "$ 12.50". The constant minimum is written along
      // with the balance, so it too appears only once a balance is delivered.
      if (auto* text = balanceText.Get()) text->SetText(Formatter::Format("$ {0:0.00}", tokens));
      if (auto* text = minimumWithdrawalAmountText.Get())
        text->SetText(Formatter::Format("$ {0:0.00}", static_cast<double>(MIN_WITHDRAW_AMOUNT)));
    }),
                *this);
  if (_ctx.emailValidated)
    ::Rx::AddTo(_ctx.emailValidated->Subscribe([this](const bool& validated) {
      // The open and the locked withdraw button get opposite values, so one replaces the other;
      // the message and the save button go with the locked one.
      UiBind::Show(saveProfileMessage, !validated);
      UiBind::Show(saveProfileButton, !validated);
      UiBind::Show(showWithdrawScreenButtonLocked, !validated);
      UiBind::Show(showWithdrawScreenButton, validated);
    }),
                *this);
}

void WithdrawTabScreenView::OnDestroyed() {
  // The click handlers check the triggers in _ctx, so emptying it makes later clicks do nothing.
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
