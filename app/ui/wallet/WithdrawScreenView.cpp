/*
 * Takes the player's withdrawal request: it keeps the amount labels current, decides whether the
 * typed amount can be sent, and sends it with the PayPal e-mail. SetCtx wires the buttons, the
 * input and the subscriptions; a new balance, e-mail, typed text or allowed amount then leads to
 * CheckInput, which picks the usable or the locked button. Withdraw reads the input again and
 * hands the request to an event, whose reported states drive the same two buttons. Callbacks that
 * can arrive late hold a component handle instead of a bare this.
 */
#include "app/ui/wallet/WithdrawScreenView.h"

#include <optional>

#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/theme/UiBind.h"
#include "framework/core/Debug.h"
#include "framework/text/Formatter.h"
#include "framework/text/Parser.h"
#include "rx/AddTo.h"
#include "rx/Operators.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Decimal;
using Framework::Text::Formatter;
using Framework::Text::Parser;

void SetText(const Engine::ComponentHandle<Engine::UI::Text>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

std::string Money(double amount) { return Formatter::Format("$ {0:0.00}", amount); }

// A double as a decimal for comparing with what the player typed; none when it holds none.
std::optional<Decimal> AsDecimal(double value) {
  try {
    return Decimal::FromDouble(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// The context is stored first because the handlers and CheckInput read _ctx. The input handlers
// are added, not replaced, so one call per view is expected. The last CheckInput settles the
// buttons even when neither property was given.
void WithdrawScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(closeScreenButton, [this] {
    if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
  });
  UiBind::OnClick(showPayPalEmailScreenButton, [this] {
    if (_ctx.showPayPalEmailScreenCommand) _ctx.showPayPalEmailScreenCommand->Execute();
  });
  UiBind::OnClick(withdrawButton, [this] { Withdraw(); });
  UiBind::OnClick(showPayPalFeesButton, [] { ExternalUrl::Open(PAYPAL_FEES_URL); });
  // The subscription is bound to this component because its lambda holds a bare this.
  if (_ctx.playerTokens)
    ::Rx::AddTo(_ctx.playerTokens->Subscribe([this](const double& tokens) {
      SetText(balance, Money(tokens));
      SetText(minimumAmount, Money(static_cast<double>(MIN_WITHDRAW_AMOUNT)));
      // A balance that changes under a typed amount decides the button again.
      CheckInput();
    }),
                *this);
  if (_ctx.paypalEmail)
    ::Rx::AddTo(_ctx.paypalEmail->Skip(1)->Subscribe([this](const std::string& email) {
      // Only the label is shortened; Withdraw sends the full address from the property.
      SetText(emailText, TruncateString(email, MAX_STRING_LENGTH));
      CheckInput();
    }),
                *this);
  if (auto* field = withdrawAmountInputField.Get()) {
    field->OnValueChanged().Add([this](const std::string& text) { OnAmountChanged(text); });
    field->OnEndEdit().Add([this](const std::string& text) { OnAmountEndEdit(text); });
  }
  UpdateWithdrawalAvailableTokens();
  CheckInput();
}

// The total is the typed amount itself; no fee is taken off here.
void WithdrawScreenView::OnAmountChanged(const std::string& text) {
  if (auto amount = Parser::TryParseDecimal(text)) {
    SetText(totalAmount, Formatter::Format("$ {0:.00}", *amount));
  } else {
    DEBUG_LOG("WithdrawScreenView: the amount typed is not a number");
    SetText(totalAmount, "0.00");
  }
  CheckInput();
}

// The two-decimal form is written back only once editing ends, so the text does not change under
// the player's typing: "5" becomes "5.00" on leaving the field. A text that does not parse stays
// as typed.
void WithdrawScreenView::OnAmountEndEdit(const std::string& text) {
  auto* field = withdrawAmountInputField.Get();
  if (!field || text.empty()) return;
  if (auto amount = Parser::TryParseDecimal(text)) field->SetText(Formatter::Format("{0:0.00}", *amount));
}

// The answer may come after the screen closed: it then finds no view and does nothing.
void WithdrawScreenView::UpdateWithdrawalAvailableTokens() {
  if (!_ctx.getWithdrawalAvailableItems) return;
  Engine::ComponentHandle<WithdrawScreenView> self(this);
  _ctx.getWithdrawalAvailableItems->Notify([self](std::pair<double, double> items) {
    auto* view = self.Get();
    if (!view || view->gameObject().IsDestroyed()) return;
    // Stored before the CheckInput below, which compares the amount with this field.
    view->withdrawalAvailableTokens = items.first;
    SetText(view->availableAmount, Money(items.first));
    // An amount typed before the answer came is decided again.
    view->CheckInput();
  });
}

// With a balance of 20 and 15 allowed, "15" passes while "15.01" and "0.99" do not. Until the
// allowed amount arrives it is 0, and no amount can be at least 1 and at most 0, so the button
// stays locked. A missing balance counts as 0 with the same effect.
void WithdrawScreenView::CheckInput() {
  bool acceptable = false;
  const std::string text = withdrawAmountInputField.Get() ? withdrawAmountInputField->GetText() : std::string();
  const bool hasEmail = _ctx.paypalEmail && !_ctx.paypalEmail->Value().empty();
  if (hasEmail && !text.empty()) {
    const auto amount = Parser::TryParseDecimal(text);
    const auto tokens = AsDecimal(_ctx.playerTokens ? _ctx.playerTokens->Value() : 0);
    const auto available = AsDecimal(withdrawalAvailableTokens);
    if (!amount) DEBUG_LOG("WithdrawScreenView: the amount typed is not a number");
    acceptable = amount && tokens && available && *amount >= Decimal::FromInt(MIN_WITHDRAW_AMOUNT) &&
                 *amount <= *tokens && *amount <= *available;
  }
  ShowWithdrawButton(acceptable);
}

void WithdrawScreenView::ShowWithdrawButton(bool usable) {
  UiBind::Show(withdrawButton, usable);
  UiBind::Show(withdrawButtonLocked, !usable);
}

void WithdrawScreenView::Withdraw() {
  if (!_ctx.withdrawEvent || !_ctx.paypalEmail) return;
  const std::string text = withdrawAmountInputField.Get() ? withdrawAmountInputField->GetText() : std::string();
  const auto amount = Parser::TryParseDecimal(text);
  if (!amount) return;  // the button is not shown for such a text
  Data::WithdrawData data{.email = _ctx.paypalEmail->Value(), .amount = amount->ToDouble()};
  Engine::ComponentHandle<WithdrawScreenView> self(this);
  // Held weakly so that a pending payout does not keep the result event alive; if its owner is
  // gone, no result is announced.
  auto resultEvent = std::weak_ptr(_ctx.showWithdrawResultScreenEvent);
  _ctx.withdrawEvent->Notify(data, [self, resultEvent](OperationState state) {
    auto* view = self.Get();
    if (!view || view->gameObject().IsDestroyed()) return;
    switch (state) {
      case OperationState::InProgress: view->ShowWithdrawButton(false); break;
      // Success leaves the button locked and announces the result; Failure offers the button again
      // for another try.
      case OperationState::Success:
        view->ShowWithdrawButton(false);
        if (auto event = resultEvent.lock()) event->Notify(true);
        break;
      case OperationState::Failure: view->ShowWithdrawButton(true); break;
      case OperationState::None: break;
    }
  });
}

// With a maximum of 25, a text of 30 is cut to its first 22 plus "...", and one of exactly 25 is
// kept whole. Below 3 the dots would not fit, so the text is simply cut.
std::string WithdrawScreenView::TruncateString(const std::string& s, size_t maximum) {
  if (s.size() <= maximum) return s;
  if (maximum < 3) return s.substr(0, maximum);
  return s.substr(0, maximum - 3) + "...";
}

std::string WithdrawScreenView::MergeStrings(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + ", " + second;
}

// Drops this view's share of the commands, properties and events. The click handlers test these
// pointers, so after this they do nothing.
void WithdrawScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
