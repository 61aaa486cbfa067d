/*
 * Reads the mailed code and turns the state of a submit into button locking and error display,
 * using the lock and error state kept by PasswordFormView.
 */
#include "app/ui/account/CodePasswordFormView.h"

#include "framework/text/Parser.h"

namespace Vornek::Quintar::UI {

std::optional<uint32_t> CodePasswordFormView::ReadCode() {
  auto code = Framework::Text::Parser::TryParseUInt32Code(AccountViewParts::TextOf(codeInputField));
  if (!code) ShowError(EnterPasswordError::ChangeError);
  return code;
}

void CodePasswordFormView::OnSubmitState(OperationState state, const std::function<void()>& onSuccess) {
  switch (state) {
    case OperationState::InProgress:
      SetRequestRunning(true);
      ShowError(EnterPasswordError::None);
      break;
    case OperationState::Success:
      SetRequestRunning(true);
      ShowError(EnterPasswordError::None);
      // Runs last, with the form still locked, because the callback may close the screen this view
      // belongs to.
      if (onSuccess) onSuccess();
      break;
    case OperationState::Failure:
      SetRequestRunning(false);
      ShowError(EnterPasswordError::ChangeError);
      break;
    case OperationState::None: break;
  }
}

}  // namespace Vornek::Quintar::UI
