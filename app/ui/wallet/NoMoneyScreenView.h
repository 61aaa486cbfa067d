// The no-money pop-up: the balance is too low; one button to the bank, one to close.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class NoMoneyScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveCommand<>> showBankCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> showBankButton;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
