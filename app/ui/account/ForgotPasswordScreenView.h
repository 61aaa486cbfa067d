// The first step of a forgotten password: the account's e-mail address. Success keeps the
// address in `resetPasswordEmail` and opens the reset-password screen above this one; a
// failure shows the asset's error text.
#pragma once

#include <memory>
#include <string>

#include "app/ui/account/AccountViewParts.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ForgotPasswordScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    AccountViewParts::Trigger closeSubscreenTrigger;
    AccountViewParts::Trigger showChangePasswordScreenTrigger;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> resetPasswordEmail;
    AccountViewParts::OperationEvent<std::string> forgotPasswordEvent;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::InputField> emailInputField;
  Engine::ComponentHandle<Engine::UI::Text> errorMessageText;
  Engine::ComponentHandle<Engine::UI::Button> sendEmailButton;
  Engine::ComponentHandle<Engine::UI::Button> sendEmailButtonLocked;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void RunEmailRule();
  void Send();
  void OnSendState(OperationState state, const std::string& email);

  Ctx _ctx;
  bool requestRunning = false;
};

}  // namespace Vornek::Quintar::UI
