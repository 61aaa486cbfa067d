// The withdraw tab's page: the balance and the minimum payout, the payment provider's fee
// page, and either the invitation to save the profile (before the e-mail is validated) or
// the button to the withdraw screen.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class WithdrawTabScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<double>> playerTokens;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> emailValidated;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showWithdrawScreenTrigger;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showSignUpScreenTrigger;
  };

  static constexpr int64_t MIN_WITHDRAW_AMOUNT = 1;
  static constexpr const char* PAYPAL_FEES_URL = "https://www.paypal.com/us/digital-wallet/paypal-consumer-fees";

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> balanceText;
  Engine::ComponentHandle<Engine::UI::Text> minimumWithdrawalAmountText;
  Engine::GameObjectHandle saveProfileMessage;
  Engine::ComponentHandle<Engine::UI::Button> showPayPalFeesButton;
  Engine::ComponentHandle<Engine::UI::Button> saveProfileButton;
  Engine::ComponentHandle<Engine::UI::Button> showWithdrawScreenButton;
  Engine::ComponentHandle<Engine::UI::Button> showWithdrawScreenButtonLocked;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
