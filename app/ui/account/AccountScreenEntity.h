// The account screen (AccountScreenView) and its two sub-screens, change password and
// delete account, of which at most one is open: opening one closes the other. Disposing
// the screen closes the open sub-screen first. Opened by profile settings.
#pragma once

#include <memory>
#include <string>

#include "app/profile/data/InputData.h"
#include "app/ui/account/AccountScreenView.h"
#include "app/ui/account/AccountViewParts.h"
#include "app/ui/account/SubscreenOwnerEntity.h"
#include "engine/GameObject.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class AccountScreenEntity : public SubscreenOwnerEntity {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> id;
    AccountViewParts::Trigger closeScreenTrigger;  // profile settings' own: closes this screen
    AccountViewParts::OperationEvent<Data::ChangePasswordData> changePasswordEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<AccountViewParts::StateCallback>> deleteProfileEvent;
    AccountViewParts::Trigger signOutTrigger;
    AccountViewParts::Trigger showPrivacyPolicy;
    AccountViewParts::Trigger showTerms;
    AccountViewParts::Trigger showLegal;
  };

  static std::shared_ptr<AccountScreenEntity> Create(Ctx ctx);

  AccountScreenView* View() const { return view.Get(); }

 private:
  explicit AccountScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void ShowChangePassword();
  void ShowDeleteAccount();

  Ctx _ctx;
  AccountViewParts::Trigger closeSubscreenTrigger;
  std::shared_ptr<::Rx::ReactiveCommand<>> showChangePasswordCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> showDeleteAccountScreenCommand;
  Engine::ComponentHandle<AccountScreenView> view;
};

}  // namespace Vornek::Quintar::UI
