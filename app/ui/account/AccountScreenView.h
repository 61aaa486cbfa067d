// The account screen of a player with a validated e-mail: the profile id (with a copy
// button), the privacy, terms and legal links, and change password, sign out and delete
// account. Its two sub-screens' view assets are set here.
#pragma once

#include <memory>
#include <string>

#include "app/ui/account/AccountViewParts.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class AccountScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* ID_PREFIX = "Profile ID: ";

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> id;
    AccountViewParts::Trigger closeSubscreenTrigger;  // closes the whole account screen
    std::shared_ptr<::Rx::ReactiveCommand<>> showChangePasswordScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showDeleteAccountScreenCommand;
    AccountViewParts::Trigger signOutTrigger;
    AccountViewParts::Trigger showPrivacyPolicy;
    AccountViewParts::Trigger showTerms;
    AccountViewParts::Trigger showLegal;
  };

  // Editor-set.
  Framework::ViewTemplate changePasswordScreenViewTemplate;
  Framework::ViewTemplate deleteAccountScreenViewTemplate;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;
  Engine::ComponentHandle<Engine::UI::Button> changePasswordButton;
  Engine::ComponentHandle<Engine::UI::Button> logoutButton;
  Engine::ComponentHandle<Engine::UI::Button> deleteAccountButton;
  Engine::ComponentHandle<Engine::UI::Button> privacyPolicyButton;
  Engine::ComponentHandle<Engine::UI::Button> termsButton;
  Engine::ComponentHandle<Engine::UI::Button> legalButton;
  Engine::ComponentHandle<Engine::UI::Button> copyIdButton;
  Engine::ComponentHandle<Engine::UI::Text> idText;

  const Framework::ViewTemplate& ChangePasswordScreenViewTemplate() const { return changePasswordScreenViewTemplate; }
  const Framework::ViewTemplate& DeleteAccountScreenViewTemplate() const { return deleteAccountScreenViewTemplate; }

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
