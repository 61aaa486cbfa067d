// The profile-edit sub-screen of profile settings: a new nickname and avatar start from the
// profile's current ones (later profile changes are not followed), one avatar button per
// key of the avatar list, and the view that saves them.
#pragma once

#include <memory>
#include <string>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/ui/account/ProfileEditScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveCollection.h"

namespace Vornek::Quintar::UI {

class ProfileEditScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    AccountViewParts::Trigger closeSubscreenTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> currentNickname;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> currentAvatarImage;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<std::string>> avatarUrlsList;
    AccountViewParts::OperationEvent<std::string> changeNicknameEvent;
    AccountViewParts::OperationEvent<std::string> changeAvatarEvent;
  };

  static std::shared_ptr<ProfileEditScreenEntity> Create(Ctx ctx);

  ProfileEditScreenView* View() const { return view.Get(); }
  const std::shared_ptr<::Rx::ReactiveProperty<std::string>>& NewAvatarImage() const { return newAvatarImage; }

 private:
  explicit ProfileEditScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void CreateAvatarButtons();

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> newNickname;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> newAvatarImage;
  Engine::ComponentHandle<ProfileEditScreenView> view;
};

}  // namespace Vornek::Quintar::UI
