// Profile edit: the nickname field, the avatar choice buttons (made by the entity under
// `selectAvatarButtonsRoot`) and save. Saving changes the name (success closes the screen,
// a taken name shows TakenError) and asks for the chosen avatar.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/ui/account/AccountInputRules.h"
#include "app/ui/account/AccountViewParts.h"
#include "app/ui/account/SelectAvatarButtonView.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ProfileEditScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    AccountViewParts::Trigger closeSubscreenTrigger;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> newNickname;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> newAvatarImage;
    AccountViewParts::OperationEvent<std::string> changeNicknameEvent;
    AccountViewParts::OperationEvent<std::string> changeAvatarEvent;
  };

  // Editor-set.
  Framework::ViewTemplate selectAvatarButtonTemplate;
  Engine::ComponentHandle<Engine::UI::RectTransform> selectAvatarButtonsRoot;
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::InputField> nicknameInputField;
  std::map<EnterNameError, Engine::GameObjectHandle> enterPasswordErrors;
  Engine::ComponentHandle<Engine::UI::Button> saveProfileButton;
  Engine::ComponentHandle<Engine::UI::Button> saveProfileButtonLocked;

  const Framework::ViewTemplate& SelectAvatarButtonTemplate() const { return selectAvatarButtonTemplate; }
  const Engine::ComponentHandle<Engine::UI::RectTransform>& SelectAvatarButtonsRoot() const {
    return selectAvatarButtonsRoot;
  }
  EnterNameError ShownError() const { return shownError; }

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void CheckInput(const std::string& text);
  void ShowError(EnterNameError error);
  void Save();

  Ctx _ctx;
  EnterNameError shownError = EnterNameError::None;
};

}  // namespace Vornek::Quintar::UI
