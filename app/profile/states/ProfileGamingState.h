// The profile entity's second state: from the moment the remote configuration is ready
// until sign-in, sign-out, account removal or an outdated version ends it, it builds
// everything the signed-in player uses. It receives the entity's shared members and
// services in its Ctx and owns nothing of them: the entity disposes the state and keeps
// the services for the next one.
//
// Construction makes the state's members (Members, in declaration order) and the first
// parts, then checks the location; only ALLOWED goes on, in a chain where each link starts
// when the one before reports it is initialized: profile -> server-synced store, ads, A/B
// groups, withdraw, push, shop, in-app browser, server-pushed analytics -> tournaments -> leaderboards and screens
// -> activities and tutorial -> loading screen hidden, last timing steps. Each game request
// on `startGameEvent` gets a host of its own; regaining focus re-checks the location.
//
// A link whose part is not built yet is passed over with one log line (and, when the chain
// waits on it, its trigger raised at once), so start-up always reaches its end. A part
// plugs in by replacing the body of its builder (ProfileGamingStateLinks.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/games/host/GameEntity.h"
#include "app/games/host/GameExecutionContext.h"
#include "app/monetisation/ads/MultipleAdsWatchData.h"
#include "app/monetisation/ads/QuintarAdvertisementService.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/monetisation/analytics/TutorialAnalyticsData.h"
#include "app/monetisation/shop/ShopData.h"
#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/api/ProfileRequestData.h"
#include "app/profile/authentication/AuthenticationPm.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/AbGroupConfigs.h"
#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/data/GameData.h"
#include "app/profile/data/InputData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/profile/data/OperationState.h"
#include "app/profile/data/ProfileData.h"
#include "app/profile/deeplinks/WebViewContext.h"
#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/location/LocationCheckData.h"
#include "app/profile/settings/ContentStorage.h"
#include "app/profile/sounds/PlaySoundData.h"
#include "app/profile/sounds/StopSoundData.h"
#include "app/profile/storage/IExtendedKeyValueStorage.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "engine/GameObject.h"
#include "framework/ads/AdvertisementService.h"
#include "framework/ads/AdvertisementWatchStats.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/http/AuthenticationData.h"
#include "framework/notifications/NotificationsService.h"
#include "framework/purchasing/ProductData.h"
#include "framework/remoteconfig/FirebaseRemoteConfigService.h"
#include "framework/startup/AppMetadata.h"
#include "framework/startup/LoadingScreenType.h"
#include "framework/startup/StartupSettings.h"
#include "framework/text/DateTime.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

// Element types of members whose parts come later; each part defines its own.
namespace Vornek::Quintar::Tournaments {
struct PlayMultipassTournamentGameData;
}  // namespace Vornek::Quintar::Tournaments
namespace Vornek::Quintar::UI {
struct ShowScreenCtx;
class ApplicationScreensEntity;
}  // namespace Vornek::Quintar::UI

namespace Vornek::Quintar {

class ProfileGamingState : public Framework::BaseDisposable {
 public:
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;
  using AdOpenedEvent = Framework::Rx::IReadOnlyReactiveEvent<Framework::Advertisements::AdvertisementWatchStats>;
  using StateCallback = std::function<void(OperationState)>;
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  template <class... T>
  using Event = std::shared_ptr<Framework::Rx::ReactiveEvent<T...>>;
  template <class T = ::Rx::Unit>
  using Command = std::shared_ptr<::Rx::ReactiveCommand<T>>;
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;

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

  using PlayTournamentGameDataPtr = std::shared_ptr<Tournaments::PlayMultipassTournamentGameData>;
  using AdsPopupCallback = std::function<void(Advertisements::AdsPopupScreenResult)>;

  // The state's own members, in declaration order; what the built parts receive. Made in the
  // constructor and owned by the state, except `advertisement` and `remoteKeyValueStorage`,
  // built once the profile is initialized (null until then).
  struct Members {
    Data::ProfileData profileData;
    Event<std::string, StateCallback> changeNameEvent;
    Event<std::string, StateCallback> signUpEvent;
    Event<std::string, StateCallback> forgotPasswordEvent;
    Event<std::string, StateCallback> changeAvatarEvent;
    Event<SendEmailCodeData, StateCallback> sendEmailCodeEvent;
    Event<ResetPasswordData, StateCallback> resetPasswordEvent;
    Event<Data::ChangePasswordData, StateCallback> changePasswordEvent;
    Trigger completeTutorialStepTrigger;
    Trigger tryShowStartThirdRealTournamentScreenTrigger;
    Event<std::function<void(std::pair<double, double>)>> getWithdrawalAvailableItems;  // (token, ticket)
    Event<Data::WithdrawData, StateCallback> withdrawEvent;
    std::shared_ptr<::Rx::ReactiveCollection<std::string>> avatarsList;
    std::shared_ptr<::Rx::ReactiveCollection<Framework::Purchasing::ProductDataPtr>> products;
    Command<Shoping::PurchaseData> tryBuyProductCommand;
    Property<bool> buyProductAvailable;  // the can-execute source of tryBuyProductCommand
    Trigger restorePurchasesEvent;
    Trigger onBuyProductSuccess;
    Trigger onBuyProductFailed;
    Command<PlayTournamentGameDataPtr> startNewTournamentParticipationCommand;
    Command<Data::ProfileData::ParticipationPtr> showTournamentParticipationResultScreenCommand;
    Command<> showNotificationsScreenCommand;
    Event<std::string> showActivityDetailsEvent;
    Trigger tryToShowActivitiesResult;
    Command<std::vector<Data::ProfileData::ActivityPtr>> showActivitiesResultScreenCommand;
    Event<std::shared_ptr<Games::GameExecutionContext>> startGameEvent;
    Event<std::function<void()>> showGameNotConnectionScreenEvent;
    Command<UI::ShowScreenCtx> showShopScreenCommand;
    Command<> showNoAdsScreenCommand;
    Event<AdsPopupCallback> showNoAdsScreenWithRetryEvent;
    Event<AdsPopupCallback> showWarningAdsScreenWithRetryEvent;
    Trigger updateTournaments;
    Trigger tournamentsRepositoryUpdated;
    Trigger updateLeaderboards;
    Trigger leaderboardsRepositoryUpdated;
    Command<Data::ProfileData::LeaderboardParticipationPtr> updateLeaderboardPlacementsCommand;
    Event<Data::GameDataPtr, uint32_t> tournamentGameCompleteWithScoreEvent;         // (game, score)
    Event<Data::GameDataPtr, uint32_t> tournamentGameCompleteWithMedalsRewardEvent;  // (game, medals)
    Property<bool> activitiesResultScreenActive;
    Property<bool> notificationsSystemPromptShown;
    Event<std::string, std::function<void(bool)>> promptUserForPushNotifications;
    Trigger gameFinishTrigger;
    Event<Haptics::HapticTypes> callHapticEvent;
    Event<Sounds::PlaySoundData> playSoundEvent;
    Event<Sounds::StopSoundData> stopSoundEvent;
    Trigger stopAllSounds;
    Event<std::function<void()>> tryShowNotificationsRequiredScreen;
    Event<std::function<void(bool)>> showNotificationsRequestScreenEvent;
    Event<Location::LocationCheckData, Location::LocationCheckCallback> checkLocationWithCallbackEvent;
    Trigger showSystemNotificationPopUp;
    Command<WebViewContext> openWebView;
    Command<> closeWebView;
    Trigger onWebViewManuallyClosedTrigger;
    Property<Advertisements::MultipleAdsShowScreenData> multipleAdsShowScreenData;
    Command<> showMultipleAdsShowScreenCommand;
    Command<> closeMultipleAdsShowScreenCommand;
    Command<> manuallyCloseMultipleAdsShowScreenCommand;
    Property<AbTests::TournamentGroupConfig> tournamentAbGroupConfig;
    Property<AbTests::AdsGroupConfig> adsAbGroupConfig;
    std::shared_ptr<Advertisements::QuintarAdvertisementService> advertisement;
    std::shared_ptr<IKeyValueStorage> remoteKeyValueStorage;
  };

  static constexpr const char* APPLICATION_INITIALIZE_SOURCE = "application_initialize";
  static constexpr const char* APPLICATION_FOCUSED_SOURCE = "application_focused";

  static std::shared_ptr<ProfileGamingState> Create(Ctx ctx);

  const Ctx& GetCtx() const { return _ctx; }
  const Members& GetMembers() const { return _members; }
  // The host of the last game request, until the next request or the state's disposal.
  const std::shared_ptr<Games::GameEntity>& GameHost() const { return gameEntity; }
  // The screen hub, once the chain has built it.
  const std::shared_ptr<UI::ApplicationScreensEntity>& ApplicationScreens() const { return applicationScreens; }

 protected:
  // The entity's members are not this state's: only the references go.
  void OnDispose() override;

 private:
  explicit ProfileGamingState(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Construct();
  void CreateMembers();
  // A new member of the state, made with its initial value and owned by the state.
  template <class Member, class... Args>
  void Make(std::shared_ptr<Member>& member, Args&&... initial) {
    member = AddUnsafe(std::make_shared<Member>(std::forward<Args>(initial)...));
  }
  std::weak_ptr<ProfileGamingState> Weak() { return WeakSelf(this); }
  // A read-only property following authData's userId (empty while nobody is signed in), owned.
  std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> UserId();
  std::shared_ptr<ProfileApiClient> NewProfileApiClient();

  // Built at construction.
  void CreateSoundsPm();
  void CreateHapticsPm();
  void CreateTutorialAnalyticsPm();
  void CreateNotificationsRequestScreenEntity();
  void CreateNotificationRequestPm();
  void CreateLocationEntity();
  void OnLocationChecked(Location::LocationCheckStatus status);
  void CreateProfilePm(const Trigger& repositoryInitialized, const Property<bool>& repositoryInitializedState);

  // Built when the profile is initialized.
  void OnProfileInitialized();
  void CreateRemoteKetValueStorage();
  void CreateAdvertisementService();
  void CreateAbGroupConfigPm();
  void CreateWithdrawPm();
  void CreateNotificationPm();
  void CreateShopEntity();
  void CreateInAppBrowserEntity();
  void CreateServerAnalyticsEntity();
  void BindAnalyticsUserProperties();

  // The chain's later links (ProfileGamingStateLinks.cpp).
  void CreateTournamentsEntity(const Trigger& repositoryInitialized);
  void OnTournamentsInitialized();
  void CreateLeaderboardsEntity(const Trigger& repositoryInitialized);
  void CreateApplicationScreenEntity();
  void OnLeaderboardsInitialized();
  void CreateActivitiesPm();
  void TryCreateTutorialEntity();
  // One log line for a link whose part is not built yet (and what runs in its place).
  static void PassOver(const std::string& link, const std::string& instead = {});
  // The same for a link the chain waits on: `initialized` is raised on the next frame.
  void PassOver(const std::string& link, const Trigger& initialized);

  void CreateGameEntity(const std::shared_ptr<Games::GameExecutionContext>& request);
  void SubscribeApplicationFocus();
  void OnApplicationFocusStateChanged(bool focus);
  void CheckLocationOnFocus();

  Ctx _ctx;
  Members _members;
  ::Rx::DisposablePtr applicationUpdateEnabledSubscribtion;
  std::shared_ptr<Games::GameEntity> gameEntity;
  std::shared_ptr<UI::ApplicationScreensEntity> applicationScreens;
};

}  // namespace Vornek::Quintar
