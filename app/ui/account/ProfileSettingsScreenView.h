// Profile settings, the player's own page: avatar, nickname and profile id (with a copy
// button), switches for notifications, sound and haptics, the help, privacy, terms and legal
// links, and either save-profile (before the e-mail is validated: the sign-up flow) or the
// account entry (after). Each switch clicks and buzzes before its flag changes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/settings/SoundsContent.h"
#include "app/profile/sounds/PlaySoundData.h"
#include "app/ui/account/AccountViewParts.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ProfileSettingsScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* PROFILE_ID_TERM = "ProfileSettings.ProfileId";
  static constexpr const char* NOTIFICATIONS_PROMPT_SOURCE = "profile_settings";

  template <class T>
  using ReadOnly = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;
  using Flag = std::shared_ptr<::Rx::ReactiveProperty<bool>>;

  struct Ctx {
    SoundsContent soundsContent;
    ReadOnly<std::string> nickname;
    ReadOnly<std::string> id;
    ReadOnly<bool> emailValidated;
    AccountViewParts::Trigger closeScreen;
    AccountViewParts::Trigger showEditProfileScreenTrigger;
    AccountViewParts::Trigger showSignUpScreenTrigger;
    AccountViewParts::Trigger showAccountScreenTrigger;
    AccountViewParts::Trigger showHelp;
    AccountViewParts::Trigger showPrivacyPolicy;
    AccountViewParts::Trigger showTerms;
    AccountViewParts::Trigger showLegal;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Sounds::PlaySoundData>> playSound;
    Flag soundsDisabled;
    Flag hapticsDisabled;
    Flag notificationsDisabled;
    ReadOnly<bool> notificationsSystemPromptShown;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::string, std::function<void(bool)>>>
        promptUserForPushNotifications;
  };

  // Editor-set.
  Framework::ViewTemplate profileEditScreenViewTemplate;
  Framework::ViewTemplate accountScreenViewTemplate;
  Engine::ComponentHandle<AvatarView> avatarPanelPanelView;
  Engine::ComponentHandle<Engine::UI::Text> nameText;
  Engine::ComponentHandle<Engine::UI::Text> idText;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;
  Engine::ComponentHandle<Engine::UI::Button> editProfileButton;
  Engine::ComponentHandle<Engine::UI::Button> helpButton;
  Engine::ComponentHandle<Engine::UI::Button> signUpButton;
  Engine::ComponentHandle<Engine::UI::Button> accountButton;
  Engine::ComponentHandle<Engine::UI::Button> privacyPolicyButton;
  Engine::ComponentHandle<Engine::UI::Button> termsButton;
  Engine::ComponentHandle<Engine::UI::Button> legalButton;
  Engine::ComponentHandle<Engine::UI::Button> copyIdButton;
  Engine::ComponentHandle<Switch> notificationsSwitch;
  Engine::ComponentHandle<Switch> soundSwitch;
  Engine::ComponentHandle<Switch> hapticsSwitch;

  const Framework::ViewTemplate& ProfileEditScreenViewTemplate() const { return profileEditScreenViewTemplate; }
  const Framework::ViewTemplate& AccountScreenViewTemplate() const { return accountScreenViewTemplate; }
  AvatarView* AvatarPanelPanelView() const { return avatarPanelPanelView.Get(); }

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void BindSwitches();
  // The click and the buzz every switch change makes, before its flag changes.
  void Feedback();
  void OnNotificationsSwitch(bool on);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
