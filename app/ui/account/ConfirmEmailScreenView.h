// An e-mail confirmation in one screen: an e-mail pane (send the address) and a code pane
// (send the mailed code), each with one indicator per operation state; success and failure
// show for a second, then the pane's state is None again. Complete, but no screen opens it.
// A plain engine component: its timers and subscriptions end in OnDestroyed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/ui/account/AccountViewParts.h"
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::UI {

class ConfirmEmailScreenView : public Engine::Component {
 public:
  static constexpr double SuccessAndFailureTime = 1.0;  // seconds

  struct Ctx {
    AccountViewParts::OperationEvent<std::string> sendEmailEvent;
    AccountViewParts::OperationEvent<uint32_t> sendEmailCodeEvent;
  };
  using States = std::map<OperationState, Engine::ComponentHandle<Engine::UI::RectTransform>>;

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::RectTransform> sendEmailUIState;
  Engine::ComponentHandle<Engine::UI::RectTransform> sendCodeUIState;
  States sendEmailUIStates;
  States sendCodeUIStates;
  Engine::ComponentHandle<Engine::UI::InputField> emailInputField;
  Engine::ComponentHandle<Engine::UI::Button> sendEmailButton;
  Engine::ComponentHandle<Engine::UI::InputField> codeInputField;
  Engine::ComponentHandle<Engine::UI::Button> sendCodeButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void SendEmail();
  void SendCode();
  static void ShowState(const States& pane, OperationState state);
  // Shows the state, then None again after SuccessAndFailureTime (a pending reset is replaced).
  void ShowBriefly(const States& pane, ::Rx::DisposablePtr& timer, OperationState state);

  Ctx _ctx;
  ::Rx::DisposablePtr emailUiStateTimer;
  ::Rx::DisposablePtr codeUiStateTimer;
};

}  // namespace Vornek::Quintar::UI
