// Changes the signed-in player's password: the old one, the new one and its confirmation,
// checked by the password rule with the old password as the first field. Success closes
// this sub-screen of the account screen; a refusal shows ChangeError and unlocks.
#pragma once

#include "app/profile/data/InputData.h"
#include "app/ui/account/PasswordFormView.h"

namespace Vornek::Quintar::UI {

class ChangePasswordScreenView : public PasswordFormView {
 public:
  struct Ctx {
    AccountViewParts::Trigger closeScreenTrigger;
    AccountViewParts::OperationEvent<Data::ChangePasswordData> changePasswordEvent;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::InputField> oldPasswordInputField;
  Engine::ComponentHandle<Switch> oldPasswordVisibleSwitch;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Submit();
  void OnSubmitState(OperationState state);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
