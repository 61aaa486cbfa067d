// The withdraw tab of the main menu: binds the tab's page, which is part of the menu's
// layout, to the balance and the e-mail state; its buttons raise the sign-up and the
// withdraw requests, which the screen hub answers.
#pragma once

#include <memory>

#include "app/ui/menu/WithdrawTabScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::UI {

class WithdrawTabScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Engine::ComponentHandle<WithdrawTabScreenView> view;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<double>> playerTokens;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> emailValidated;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showWithdrawScreenTrigger;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showSignUpScreenTrigger;
  };

  static std::shared_ptr<WithdrawTabScreenEntity> Create(Ctx ctx);

 private:
  WithdrawTabScreenEntity() = default;
};

}  // namespace Vornek::Quintar::UI
