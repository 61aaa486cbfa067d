// Sign-in with e-mail and password. Success closes the account stack (the profile layer then
// restarts the signed-in state with the account); a refusal says so and unlocks. Links open
// the privacy policy and the terms; the forgot-password button opens that screen.
#pragma once

#include <memory>

#include "app/profile/authentication/LoginData.h"
#include "app/ui/account/AccountViewParts.h"
#include "app/ui/menu/RichTextHyperlinks.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class SignInScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* PRIVACY_LINK = "Privacy";
  static constexpr const char* TERMS_LINK = "Terms";
  static constexpr const char* WRONG_CREDENTIALS_MESSAGE = "Wrong email or password.";

  struct Ctx {
    AccountViewParts::Trigger closeSubscreenTrigger;
    AccountViewParts::Trigger closeAllSubscreensTrigger;
    AccountViewParts::Trigger showForgotPasswordScreenTrigger;
    AccountViewParts::Trigger showPrivacyPolicy;
    AccountViewParts::Trigger showTerms;
    AccountViewParts::OperationEvent<Authentication::LoginData> signInEvent;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::InputField> emailInputField;
  Engine::ComponentHandle<Engine::UI::InputField> passwordInputField;
  Engine::ComponentHandle<Switch> newPasswordVisibleSwitch;
  Engine::ComponentHandle<Engine::UI::Text> errorMessageText;
  Engine::ComponentHandle<RichTextHyperlinks> termsHyperlinks;
  Engine::ComponentHandle<Engine::UI::Button> forgotPasswordButton;
  Engine::ComponentHandle<Engine::UI::Button> signInButton;
  Engine::ComponentHandle<Engine::UI::Button> signInButtonLocked;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Check();
  void Submit();
  void OnStateChanged(OperationState state);

  Ctx _ctx;
  // The sign-in's states, followed while the view lives.
  std::shared_ptr<Framework::Rx::ReactiveEvent<OperationState>> onSignUpOperationStateChanged;
  bool requestRunning = false;
};

}  // namespace Vornek::Quintar::UI
