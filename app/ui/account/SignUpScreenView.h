// The first step of saving the profile: the player's e-mail address. Sending it asks the
// backend to mail a code; success opens the enter-password screen above this one (which
// stays, locked), a refusal says the address is taken. A link opens sign-in instead.
#pragma once

#include <string>

#include "app/ui/account/AccountViewParts.h"
#include "app/ui/menu/RichTextHyperlinks.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class SignUpScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* SIGN_IN_LINK = "SignIn";
  static constexpr const char* EMAIL_TAKEN_MESSAGE = "This email is already taken.";

  struct Ctx {
    AccountViewParts::Trigger closeSubscreenTrigger;
    AccountViewParts::Trigger showEnterPasswordScreenTrigger;
    AccountViewParts::Trigger showSignInScreenTrigger;
    AccountViewParts::OperationEvent<std::string> sendEmailEvent;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::InputField> emailInputField;
  Engine::ComponentHandle<Engine::UI::Text> errorMessageText;
  Engine::ComponentHandle<Engine::UI::Button> sendEmailButton;
  Engine::ComponentHandle<Engine::UI::Button> sendEmailButtonLocked;
  Engine::ComponentHandle<RichTextHyperlinks> signInTextHyperLinks;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void RunEmailRule();
  void Send();
  void OnSendState(OperationState state);

  Ctx _ctx;
  bool requestRunning = false;  // the button stays locked while the backend answers, and after success
};

}  // namespace Vornek::Quintar::UI
