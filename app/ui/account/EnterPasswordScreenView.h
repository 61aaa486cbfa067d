// The second step of saving the profile: the code the backend mailed, the new password and
// its confirmation. Success closes the whole account stack (the e-mail is validated); the
// change-e-mail button goes back to the sign-up screen.
#pragma once

#include "app/profile/api/ProfileRequestData.h"
#include "app/ui/account/CodePasswordFormView.h"

namespace Vornek::Quintar::UI {

class EnterPasswordScreenView : public CodePasswordFormView {
 public:
  struct Ctx {
    AccountViewParts::Trigger closeSubscreenTrigger;
    AccountViewParts::Trigger closeAllSubscreensTrigger;
    AccountViewParts::Trigger showSignUpScreenTrigger;
    AccountViewParts::OperationEvent<SendEmailCodeData> sendEmailCodeEvent;
  };

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Submit();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
