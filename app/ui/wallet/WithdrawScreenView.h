// The withdraw form: balance, minimum and the amount the backend allows, the PayPal e-mail
// (entered in its sub-screen), the amount input with its total, and the withdraw button,
// shown only for an acceptable request (an e-mail, and an amount of at least 1 that neither
// the balance nor the allowed amount is short of) and locked while a payout runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/profile/data/InputData.h"
#include "app/profile/data/OperationState.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/text/Decimal.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class WithdrawScreenView : public Framework::BaseComponent {
 public:
  using StateCallback = std::function<void(OperationState)>;
  using AvailableItemsCallback = std::function<void(std::pair<double, double>)>;  // (token, ticket)
  using AvailableItemsEvent = Framework::Rx::ReactiveEvent<AvailableItemsCallback>;
  using WithdrawEvent = Framework::Rx::ReactiveEvent<Data::WithdrawData, StateCallback>;

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<double>> playerTokens;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showPayPalEmailScreenCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<bool>> showWithdrawResultScreenEvent;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> paypalEmail;
    std::shared_ptr<AvailableItemsEvent> getWithdrawalAvailableItems;
    std::shared_ptr<WithdrawEvent> withdrawEvent;
  };

  static constexpr size_t MAX_STRING_LENGTH = 25;
  static constexpr int64_t MIN_WITHDRAW_AMOUNT = 1;
  static constexpr const char* PAYPAL_FEES_URL = "https://www.paypal.com/us/digital-wallet/paypal-consumer-fees";

  // Editor-set: the sub-screens' templates.
  Framework::ViewTemplate ageRequestScreenViewTemplate;
  Framework::ViewTemplate payPalEmailScreenViewTemplate;
  Framework::ViewTemplate primaryAddressScreenViewTemplate;
  Framework::ViewTemplate withdrawResultScreenViewTemplate;
  // Editor-set: buttons, labels, the amount input.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton, withdrawButton, withdrawButtonLocked,
      showPayPalEmailScreenButton, showPrimaryAddressScreenButton, showPayPalFeesButton;
  Engine::ComponentHandle<Engine::UI::Text> emailText, firstNameText, streetAddress1Text, streetAddress2Text,
      countryText, cityText, postalCodeText, balance, minimumAmount, availableAmount, totalAmount;
  Engine::ComponentHandle<Engine::UI::InputField> withdrawAmountInputField;

  void SetCtx(Ctx ctx);
  void UpdateWithdrawalAvailableTokens();
  void CheckInput();
  void Withdraw();
  double WithdrawalAvailableTokens() const { return withdrawalAvailableTokens; }

  // `s` cut to `maximum` characters, its last three "..." when it was longer.
  static std::string TruncateString(const std::string& s, size_t maximum);
  static std::string MergeStrings(const std::string& first, const std::string& second);

 protected:
  void OnDestroyed() override;

 private:
  void OnAmountChanged(const std::string& text);
  void OnAmountEndEdit(const std::string& text);
  void ShowWithdrawButton(bool usable);

  Ctx _ctx;
  double withdrawalAvailableTokens = 0;  // what the backend allows; 0 until it says
};

}  // namespace Vornek::Quintar::UI
