// The create-profile screen's view: the nickname field with its check (letters, digits and
// '_', at least one), one error message per EnterNameError, save and its locked look, the
// avatar buttons' root and the hint bubble that the first touch of the field dismisses.
// Saving sends the nickname and the chosen avatar; a refused nickname shows TakenError.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/profile/data/OperationState.h"
#include "app/ui/account/AccountInputRules.h"
#include "app/ui/menu/RichTextHyperlinks.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TutorialCreateProfileScreenView : public Framework::BaseComponent {
 public:
  using StateCallback = std::function<void(OperationState)>;
  using ChangeEvent = Framework::Rx::ReactiveEvent<std::string, StateCallback>;

  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveTrigger> closeSubscreenTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> newNickname;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> newAvatarImage;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> saveButtonPressed;
    std::shared_ptr<ChangeEvent> changeNicknameEvent;
    std::shared_ptr<ChangeEvent> changeAvatarEvent;
  };

  static constexpr std::string_view ALLOW_CHARS = AccountInputRules::ALLOW_CHARS;

  // Editor-set.
  // A builder (the engine clones nothing): one SelectAvatarButtonView per instantiation.
  Framework::ViewTemplate selectAvatarButtonTemplate;
  Engine::ComponentHandle<Engine::UI::RectTransform> selectAvatarButtonsRoot;
  Engine::ComponentHandle<Engine::UI::InputField> nicknameInputField;
  std::map<EnterNameError, Engine::GameObjectHandle> enterPasswordErrors;
  Engine::ComponentHandle<Engine::UI::Button> saveProfileButton;
  Engine::ComponentHandle<Engine::UI::Button> saveProfileButtonLocked;
  Engine::ComponentHandle<RichTextHyperlinks> termsHyperlinks;
  Engine::GameObjectHandle tutorialMessageContainer;
  Engine::GameObjectHandle tutorialHand;
  Engine::ComponentHandle<Engine::UI::Button> closeTutorialMessageButton;

  const Framework::ViewTemplate& SelectAvatarButtonTemplate() const { return selectAvatarButtonTemplate; }
  Engine::UI::RectTransform* SelectAvatarButtonsRoot() const { return selectAvatarButtonsRoot.Get(); }
  RichTextHyperlinks* TermsHyperlinks() const { return termsHyperlinks.Get(); }

  void SetCtx(Ctx ctx);
  // True when the text may be saved as a nickname.
  static bool IsValidNickname(const std::string& text, EnterNameError* error = nullptr);

 protected:
  void OnDestroyed() override;

 private:
  void CheckInput();
  void ShowError(EnterNameError error);
  void ShowSaveButton(bool enabled);
  void HideTutorialMessage();
  void Save();

  Ctx _ctx;
  bool _saving = false;
};

}  // namespace Vornek::Quintar::UI
