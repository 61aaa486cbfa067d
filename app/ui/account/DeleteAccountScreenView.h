// Deletes the signed-in player's account once the player has typed DELETE exactly. The
// profile layer removes the account and disposes every screen; a failure unlocks.
#pragma once

#include "app/ui/account/AccountViewParts.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class DeleteAccountScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* DELETE_KEYWORD = "DELETE";

  struct Ctx {
    AccountViewParts::Trigger closeScreenTrigger;
    std::shared_ptr<Framework::Rx::ReactiveEvent<AccountViewParts::StateCallback>> deleteAccountEvent;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::InputField> deleteInputField;
  Engine::ComponentHandle<Engine::UI::Button> deleteAccountButton;
  Engine::ComponentHandle<Engine::UI::Button> deleteAccountButtonLocked;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Check();
  void Delete();

  Ctx _ctx;
  bool requestRunning = false;
};

}  // namespace Vornek::Quintar::UI
