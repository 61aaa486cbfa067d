// Profile settings, an owned pop-up of the screen hub: builds ProfileSettingsScreenView from
// the content storage and opens its sub-screens under the same root, profile edit or the
// account screen, at most one at a time (opening one disposes the other). Its close button
// disposes it, the open sub-screen first.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/InputData.h"
#include "app/profile/data/ProfileData.h"
#include "app/profile/settings/ContentStorage.h"
#include "app/ui/account/ProfileSettingsScreenView.h"
#include "app/ui/account/SubscreenOwnerEntity.h"
#include "engine/GameObject.h"
#include "framework/http/AuthenticationData.h"
#include "rx/ReactiveCollection.h"

namespace Vornek::Quintar::UI {

class ProfileSettingsScreensEntity : public SubscreenOwnerEntity {
 public:
  using Trigger = AccountViewParts::Trigger;
  template <class T>
  using OperationEvent = AccountViewParts::OperationEvent<T>;

  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    std::shared_ptr<const ContentStorage> contentStorage;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::Networking::AuthenticationDataPtr>> authData;
    Data::ProfileData profileData;  // name, avatarImage and emailValidated are read
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<std::string>> avatarsList;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Sounds::PlaySoundData>> playSoundEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Haptics::HapticTypes>> callHapticEvent;
    OperationEvent<Data::ChangePasswordData> changePasswordEvent;
    OperationEvent<std::string> changeNameEvent;
    OperationEvent<std::string> changeAvatarEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<AccountViewParts::StateCallback>> deleteProfileEvent;
    Trigger signOutTrigger;
    Trigger showHelp;
    Trigger showPrivacyPolicy;
    Trigger showTerms;
    Trigger showLegal;
    Trigger showSignUpScreenTrigger;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> notificationsSystemPromptShown;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::string, std::function<void(bool)>>>
        promptUserForPushNotifications;
  };

  static std::shared_ptr<ProfileSettingsScreensEntity> Create(Ctx ctx);

  ProfileSettingsScreenView* View() const { return view.Get(); }

 private:
  explicit ProfileSettingsScreensEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void CreateView();
  void ShowProfileEdit();
  void ShowAccount();
  // The signed-in player's id now, as a property owned by this entity.
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> CurrentId();

  Ctx _ctx;
  Trigger closScreenTrigger;
  Trigger closeSubscreenTrigger;
  Trigger showEditProfileScreenTrigger;
  Trigger showAccountScreenTrigger;
  Engine::ComponentHandle<ProfileSettingsScreenView> view;
};

}  // namespace Vornek::Quintar::UI
