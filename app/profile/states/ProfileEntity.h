// The spine of the running app, built once by the root after the main scene has loaded and
// kept for the life of the process. It owns the app-wide services (per-user store,
// analytics, ads, push, localization, connectivity probe, the no-internet and
// deleted-account screens, configuration, authentication, version gate, remote
// configuration) and the shared reactive members through which the rest of the app talks,
// and runs a two-state machine: the initializing state takes the app through its gates,
// the gaming state then builds the signed-in player's world. Sign-in, sign-out and account
// removal go back to the initializing state; an outdated version stops the machine.
//
// Nothing is called on it from outside after construction: all traffic goes through its
// members. Services are made once; only the states, and the remote-configuration service
// with each switch to the gaming state, are replaced.
//
//   root.AddUnsafe(ProfileEntity::Create({.appMetadata = ..., .contentStorage = storage, ...}));
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/authentication/AuthenticationPm.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/settings/ContentStorage.h"
#include "app/profile/states/ProfileGamingState.h"
#include "app/profile/storage/LocalKeyValueStorage.h"
#include "engine/GameObject.h"
#include "framework/ads/AdvertisementService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/notifications/NotificationsService.h"
#include "framework/remoteconfig/FirebaseRemoteConfigService.h"
#include "framework/startup/AppMetadata.h"
#include "framework/startup/LoadingScreenType.h"
#include "framework/startup/StartupSettings.h"
#include "framework/text/DateTime.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

class ProfileEntity : public Framework::BaseDisposable {
 public:
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;
  using CheckEvent = Framework::Rx::ReactiveEvent<std::function<void(bool)>>;
  using StateCallback = Authentication::AuthenticationPm::StateCallback;
  using AdOpenedEvent = Framework::Rx::ReactiveEvent<Framework::Advertisements::AdvertisementWatchStats>;
  // Builds the gaming state from the entity's members; the state is the entity's until the
  // next switch or an account removal disposes it.
  using GamingStateFactory = std::function<::Rx::DisposablePtr(ProfileGamingState::Ctx)>;
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;

  struct Ctx {
    Data::AppMetadata appMetadata;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::StartupSettings>> startupSettings;
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    std::shared_ptr<const ContentStorage> contentStorage;
    Engine::GameObjectHandle undestructableUiRoot;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> hideLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Property<std::string> profileAvatarImage;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::string>> consoleCommandEvent;
    // Null: ProfileGamingState::Create. Tests put their own to watch the hand-over.
    GamingStateFactory createGamingState;
  };

  static constexpr bool TEST_ADVERTISEMENT_ENABLED = false;

  static std::shared_ptr<ProfileEntity> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit ProfileEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Construct();
  std::weak_ptr<ProfileEntity> Weak() { return WeakSelf(this); }

  std::shared_ptr<LocalKeyValueStorage> CreateLocalKeyValueStorage();
  std::shared_ptr<Analytics::QuintarAnalyticsService> CreateQuintarAnalyticsService();
  std::shared_ptr<Framework::Advertisements::AdvertisementService> CreateAdvertisementService();
  void SubscribeUserId();
  void CreateLocalizationPm();
  void CreateInternetConnectionCheckPm();
  void CreateNoInternetConnectionScreenEntity();
  void CreateDeletedAccountScreenEntity();
  void CreateCommonConfigPm();
  void CreateAuthenticationPm();
  void CreateMandatoryUpdateEntity();

  void SwitchToInitializingState();
  void SwitchToGamingState();
  void CreateProfileGamingState();
  ProfileGamingState::Ctx GamingStateCtx() const;
  void OnVersionOutdated();
  void DisposeState();
  void DisposeRemoteConfigSwitch();

  Ctx _ctx;

  Property<Framework::Networking::AuthenticationDataPtr> authData;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> authenticateUserTrigger;
  std::shared_ptr<LocalKeyValueStorage> localKeyValueStorage;
  Property<std::string> language;
  std::shared_ptr<RetryEvent> showNoInternetConnectionScreenEvent;
  std::shared_ptr<CheckEvent> checkInternetConnectionEvent;
  std::shared_ptr<RetryEvent> showDeletedAccountScreenEvent;
  std::shared_ptr<Framework::Rx::ReactiveEvent<Authentication::LoginData, StateCallback>> signInEvent;
  std::shared_ptr<Framework::Rx::ReactiveEvent<StateCallback>> removeProfileEvent;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> accountDeletedTrigger;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> signOutTrigger;
  Property<bool> hapticsDisabled;
  Property<bool> soundsDisabled;
  Property<bool> notificationsDisabled;
  Property<bool> systemNotificationsDisabled;
  Property<Data::CommonConfigurationPtr> commonConfiguration;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> updateCommonConfig;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> commonConfigUpdateFailed;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> onVersionOutdated;
  Property<bool> applicationUpdateState;
  std::shared_ptr<CheckEvent> requestMandatoryUpdateCheck;
  Property<bool> continuousUpdateCheckAllowed;
  Framework::DateTime startLoadingDateTime;
  Property<Framework::DateTime> lastStepFinishDateTime;
  Property<bool> firstSessionProcessed;
  std::shared_ptr<Analytics::TryTrackTutorialStepEvent> tryTrackTutorialStep;
  Property<bool> firebaseInitialized;
  std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  std::shared_ptr<AdOpenedEvent> rewardedAdvertisementOpenedEvent;
  std::shared_ptr<AdOpenedEvent> interstitialAdvertisementOpenedEvent;
  std::shared_ptr<Framework::Advertisements::AdvertisementService> advertisementService;
  std::shared_ptr<Framework::Notifications::NotificationsService> notificationsService;

  std::shared_ptr<Framework::FirebaseRemoteConfigService> firebaseRemoteConfigService;
  // What one switch to the gaming state made: the remote-configuration service, its
  // readiness property and the wait on it. The next switch disposes it whole, so no
  // replaced service, property or subscription stays behind with the entity.
  ::Rx::DisposablePtr remoteConfigSwitch;
  ::Rx::DisposablePtr profileEntityState;
  bool versionOutdated = false;
};

}  // namespace Vornek::Quintar
