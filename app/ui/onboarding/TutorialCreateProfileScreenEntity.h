// The onboarding's create-profile screen: the player picks a nickname and an avatar; a
// saved nickname closes the screen through `closeSubscreenTrigger` (and, at the register
// step, the profile completes the step). Its terms text links to the privacy, terms and
// legal pages.
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/settings/ExternalLinksSettings.h"
#include "app/ui/onboarding/TutorialCreateProfileScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCollection.h"

namespace Vornek::Quintar::UI {

class TutorialCreateProfileScreenEntity : public Framework::BaseDisposable {
 public:
  using ChangeEvent = TutorialCreateProfileScreenView::ChangeEvent;
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> currentNickname;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> currentAvatarImage;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<std::string>> avatarUrlsList;
    std::shared_ptr<ChangeEvent> changeNicknameEvent;
    std::shared_ptr<ChangeEvent> changeAvatarEvent;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> closeSubscreenTrigger;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    ExternalLinksSettings externalLinksSettings;
  };

  static constexpr const char* CREATE_PROFILE_STEP = "create_profile";

  static std::shared_ptr<TutorialCreateProfileScreenEntity> Create(Ctx ctx);
  TutorialCreateProfileScreenView* View() const { return _view.Get(); }

 protected:
  void OnDispose() override;

 private:
  explicit TutorialCreateProfileScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> newNickname;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> newAvatarImage;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> saveButtonPressed;
  Engine::ComponentHandle<TutorialCreateProfileScreenView> _view;
  std::shared_ptr<const int> _alive = std::make_shared<const int>(0);  // the links work while the screen is open
};

}  // namespace Vornek::Quintar::UI
