// The second step of a forgotten password: the code the backend mailed to the address kept
// in `resetPasswordEmail`, the new password and its confirmation. Success closes the stack
// and opens sign-in; the change-e-mail button goes back to the forgot-password screen.
#pragma once

#include <string>

#include "app/profile/api/ProfileRequestData.h"
#include "app/ui/account/CodePasswordFormView.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ResetPasswordScreenView : public CodePasswordFormView {
 public:
  struct Ctx {
    AccountViewParts::Trigger closeSubscreenTrigger;
    AccountViewParts::Trigger closeAllSubscreensTrigger;
    AccountViewParts::Trigger showForgotPasswordScreenTrigger;
    AccountViewParts::Trigger showSignInScreenTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> resetPasswordEmail;
    AccountViewParts::OperationEvent<ResetPasswordData> sendEmailCodeEvent;
  };

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Submit();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
