// The profile entity's second state: from the moment the remote configuration is ready
// until sign-in, sign-out, account removal or an outdated version ends it, it builds
// everything the signed-in player uses. It receives the entity's shared members and
// services in its Ctx and owns nothing of them: the entity disposes the state and keeps
// the services for the next one.
//
// Not built yet: Create only records the hand-over (one log line, naming the player) and
// keeps the Ctx until it is disposed, so start-up ends here, behind the loading screen the
// initializing state left up. Whoever builds the state replaces Create's body.
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/monetisation/analytics/TutorialAnalyticsData.h"
#include "app/profile/authentication/AuthenticationPm.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/settings/ContentStorage.h"
#include "app/profile/storage/IExtendedKeyValueStorage.h"
#include "engine/GameObject.h"
#include "framework/ads/AdvertisementService.h"
#include "framework/ads/AdvertisementWatchStats.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/http/AuthenticationData.h"
#include "framework/notifications/NotificationsService.h"
#include "framework/remoteconfig/FirebaseRemoteConfigService.h"
#include "framework/startup/AppMetadata.h"
#include "framework/startup/LoadingScreenType.h"
#include "framework/startup/StartupSettings.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

class ProfileGamingState : public Framework::BaseDisposable {
 public:
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;
  using AdOpenedEvent = Framework::Rx::IReadOnlyReactiveEvent<Framework::Advertisements::AdvertisementWatchStats>;
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;

  // Every member is the profile entity's member (or its Ctx field) of the same name.
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    std::shared_ptr<const ContentStorage> contentStorage;
    Engine::GameObjectHandle uiRoot;
    Engine::GameObjectHandle undestructableUiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::StartupSettings>> startupSettings;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    Property<bool> applicationUpdateState;
    std::shared_ptr<
        Framework::Rx::ReactiveEvent<Authentication::LoginData, Authentication::AuthenticationPm::StateCallback>>
        signInEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Authentication::AuthenticationPm::StateCallback>> removeProfileEvent;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> signOutTrigger;
    std::shared_ptr<RetryEvent> showNoInternetConnectionScreenEvent;
    Property<Framework::Networking::AuthenticationDataPtr> authData;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> hideLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Property<std::string> profileAvatarImage;
    Property<std::string> language;
    Property<bool> hapticsDisabled;
    Property<bool> soundsDisabled;
    Property<bool> notificationsDisabled;
    Property<bool> systemNotificationsDisabled;
    std::shared_ptr<AdOpenedEvent> rewardedAdvertisementOpenedEvent;
    std::shared_ptr<AdOpenedEvent> interstitialAdvertisementOpenedEvent;
    std::shared_ptr<Framework::Advertisements::AdvertisementService> advertisementService;
    std::shared_ptr<Framework::Notifications::NotificationsService> notificationsService;
    Data::AppMetadata appMetadata;
    Property<Framework::DateTime> lastStepFinishDateTime;
    Framework::DateTime startLoadingDateTime;
    std::shared_ptr<Analytics::TryTrackTutorialStepEvent> tryTrackTutorialStep;
    Property<bool> firstSessionProcessed;
    std::shared_ptr<IExtendedKeyValueStorage> localKeyValueStorage;
    std::shared_ptr<Framework::FirebaseRemoteConfigService> remoteConfigService;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static std::shared_ptr<ProfileGamingState> Create(Ctx ctx);

  const Ctx& GetCtx() const { return _ctx; }

 protected:
  // The entity's members are not this state's: only the references go.
  void OnDispose() override { _ctx = {}; }

 private:
  explicit ProfileGamingState(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
};

}  // namespace Vornek::Quintar
