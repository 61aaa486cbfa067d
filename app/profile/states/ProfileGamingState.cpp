/*
 * Brings up what a signed-in player needs in stages, each waiting for the one before to answer.
 * Construct makes the shared events and properties and the sound, haptics, tutorial,
 * notification-request and location parts, then asks for a location check. A pass starts the
 * profile part, whose trigger builds storage, ads, shop, browser and analytics, and then the
 * tournaments part with a trigger of its own. The parts are wired by handing them the same
 * pointers from _members and _ctx, so a member has to exist before the first part that copies it.
 * What goes through AddUnsafe is tied to this state, while the services in _ctx come from outside
 * and are only borrowed.
 */
#include "app/profile/states/ProfileGamingState.h"

#include <utility>

#include "app/competition/onboarding/TutorialAnalyticsPm.h"
#include "app/monetisation/analytics/ServerAnalyticsEntity.h"
#include "app/monetisation/analytics/StartupTiming.h"
#include "app/monetisation/shop/ShopEntity.h"
#include "app/profile/abgroups/AbGroupConfigPm.h"
#include "app/profile/haptics/HapticsPm.h"
#include "app/profile/location/LocationEntity.h"
#include "app/profile/notifications/NotificationsPm.h"
#include "app/profile/notifications/NotificationsRequestPm.h"
#include "app/profile/operations/ProfilePm.h"
#include "app/profile/sounds/SoundsPm.h"
#include "app/profile/storage/RemoteKeyValueStorage.h"
#include "app/profile/withdraw/WithdrawPm.h"
#include "app/ui/browser/InAppBrowserEntity.h"
#include "app/ui/hub/NotificationsRequestScreenEntity.h"
#include "app/ui/location/LocationCheckScreensEntity.h"
#include "engine/ReleaseQueue.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar {

namespace FRx = Framework::Rx;
using Analytics::AnalyticEventType;
using Framework::Networking::AuthenticationDataPtr;
using Location::LocationCheckStatus;
using Location::LocationCheckType;

namespace {

// Subscribes the facade's setter to the profile field: the current value at once, then each change.
template <class T, class Setter>
::Rx::DisposablePtr BindUserProperty(const std::shared_ptr<::Rx::ReactiveProperty<T>>& field,
                                     std::shared_ptr<Analytics::QuintarAnalyticsService> analytics, Setter setter) {
  // The lambda holds its own reference to the facade, so the facade lives at least as long as the
  // subscription. The setter is a pointer to member, hence the call through .* on the dereferenced
  // pointer. The caller has to keep the returned handle, as nothing here registers it.
  return field->Subscribe(
      [analytics = std::move(analytics), setter](const T& value) { ((*analytics).*setter)(value); });
}

}  // namespace

// Construction takes two steps because Construct asks for a weak pointer to the state, which needs
// a shared_ptr that already owns it. Calling Construct from the constructor would come too early
// for that.
std::shared_ptr<ProfileGamingState> ProfileGamingState::Create(Ctx ctx) {
  std::shared_ptr<ProfileGamingState> state(new ProfileGamingState(std::move(ctx)));
  state->Construct();
  return state;
}

void ProfileGamingState::Construct() {
  // Has to come first: the parts below copy pointers out of _members when they are created, and a
  // pointer copied before this call would be null for good.
  CreateMembers();
  CreateSoundsPm();
  CreateHapticsPm();
  CreateTutorialAnalyticsPm();
  // Capturing this is enough here, because the subscription is registered with the state and ends
  // with it. The location callback below is handed to another part instead, so it takes a weak
  // pointer.
  AddUnsafe(_members.startGameEvent->Subscribe(
      [this](const std::shared_ptr<Games::GameExecutionContext>& request) { CreateGameEntity(request); }));
  // The screen is made before the part that decides when to show it. Both get
  // showNotificationsRequestScreenEvent, so a request raised as early as that part's creation
  // already has its screen.
  CreateNotificationsRequestScreenEntity();
  CreateNotificationRequestPm();
  CreateLocationEntity();

  // Shown before the check is requested, since the answer may come within the Notify below. In the
  // other order, OnLocationChecked could hide the screen first and this line would then leave it
  // up.
  _ctx.showLoadingScreen->Notify();
  auto weak = Weak();
  // The location part was created just above, so the event has its listener by now. Raised any
  // earlier, the request would reach nobody, the callback would never run and start-up would stop
  // here.
  _members.checkLocationWithCallbackEvent->Notify(
      {.source = APPLICATION_INITIALIZE_SOURCE, .type = LocationCheckType::BY_IP, .isHardCheck = true},
      [weak](LocationCheckStatus status) {
        // Two cases are turned away: the state is already destroyed, so lock gives null, or it is
        // disposed but still referenced somewhere. In the second case OnDispose has emptied _ctx,
        // and OnLocationChecked would dereference null pointers.
        if (auto self = weak.lock(); self && !self->IsDisposed()) self->OnLocationChecked(status);
      });
}

// Makes the channels the parts talk through, before any part exists. For a plain event the order
// of the lines is free; it matters where one member is built from another, as with the buy
// command.
void ProfileGamingState::CreateMembers() {
  auto& m = _members;
  Make(m.changeNameEvent);
  Make(m.signUpEvent);
  Make(m.sendEmailCodeEvent);
  Make(m.forgotPasswordEvent);
  Make(m.resetPasswordEvent);
  Make(m.changePasswordEvent);
  Make(m.changeAvatarEvent);
  Make(m.completeTutorialStepTrigger);
  Make(m.tryShowStartThirdRealTournamentScreenTrigger);
  Make(m.getWithdrawalAvailableItems);
  Make(m.withdrawEvent);
  Make(m.products);
  // Starts as true, so buying is open until a part closes it. It has to precede the next line,
  // which dereferences it to tie the command to this property.
  Make(m.buyProductAvailable, true);
  Make(m.tryBuyProductCommand, *m.buyProductAvailable);
  Make(m.restorePurchasesEvent);
  Make(m.onBuyProductSuccess);
  Make(m.onBuyProductFailed);
  Make(m.startNewTournamentParticipationCommand);
  Make(m.showTournamentParticipationResultScreenCommand);
  Make(m.showNotificationsScreenCommand);
  Make(m.showActivityDetailsEvent);
  Make(m.tryToShowActivitiesResult);
  Make(m.showActivitiesResultScreenCommand);
  Make(m.startGameEvent);
  Make(m.updateTournaments);
  Make(m.tournamentsRepositoryUpdated);
  Make(m.updateLeaderboards);
  Make(m.leaderboardsRepositoryUpdated);
  Make(m.updateLeaderboardPlacementsCommand);
  Make(m.tournamentGameCompleteWithScoreEvent);
  Make(m.tournamentGameCompleteWithMedalsRewardEvent);
  Make(m.showGameNotConnectionScreenEvent);
  Make(m.showShopScreenCommand);
  Make(m.showNoAdsScreenCommand);
  Make(m.showNoAdsScreenWithRetryEvent);
  Make(m.showWarningAdsScreenWithRetryEvent);
  Make(m.callHapticEvent);
  Make(m.playSoundEvent);
  Make(m.stopSoundEvent);
  Make(m.stopAllSounds);

  // The five properties passed in are the caller's own, so a change to a setting, such as sounds
  // off, is seen on both sides and is not lost when this state goes. The members that Assemble
  // hands to the callback are registered with this state and end with it.
  m.profileData = Data::ProfileData::Assemble(
      {
          .avatarImage = _ctx.profileAvatarImage,
          .firstSessionProcessed = _ctx.firstSessionProcessed,
          .notificationsDisabled = _ctx.notificationsDisabled,
          .hapticsDisabled = _ctx.hapticsDisabled,
          .soundsDisabled = _ctx.soundsDisabled,
      },
      [this](::Rx::DisposablePtr member) { AddUnsafe(std::move(member)); });

  Make(m.tournamentAbGroupConfig);
  Make(m.adsAbGroupConfig);
  Make(m.activitiesResultScreenActive, false);
  Make(m.notificationsSystemPromptShown, false);
  Make(m.promptUserForPushNotifications);
  Make(m.gameFinishTrigger);
  Make(m.tryShowNotificationsRequiredScreen);
  Make(m.showNotificationsRequestScreenEvent);
  Make(m.checkLocationWithCallbackEvent);
  Make(m.showSystemNotificationPopUp);
  Make(m.multipleAdsShowScreenData);
  Make(m.showMultipleAdsShowScreenCommand);
  Make(m.closeMultipleAdsShowScreenCommand);
  Make(m.manuallyCloseMultipleAdsShowScreenCommand);
  Make(m.openWebView);
  Make(m.closeWebView);
  Make(m.onWebViewManuallyClosedTrigger);

  // The avatar image table's keys, in the table's order.
  Make(m.avatarsList);
  // Filled here, ahead of the profile part that receives the list, so that part finds the keys in
  // place from its start.
  for (const auto& [key, sprite] : _ctx.contentStorage->RemoteFakeImages().images) m.avatarsList->Add(key);
}

// Follows the sign-in data as a plain string: with data whose userId is "u1" the value is "u1",
// and with null data it is empty, so readers need no null check. Each call makes and registers
// another property, so take it once per consumer and keep it.
std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> ProfileGamingState::UserId() {
  return AddUnsafe(std::make_shared<::Rx::ReadOnlyReactiveProperty<std::string>>(
      *_ctx.authData->Select([](const AuthenticationDataPtr& data) { return data ? data->userId : std::string(); })));
}

// Each call gives a separate client, registered with the state; the profile, remote storage and
// withdrawal parts each ask for their own. The client gets the authData property itself, not the
// value it holds at this moment.
std::shared_ptr<ProfileApiClient> ProfileGamingState::NewProfileApiClient() {
  return AddUnsafe(std::make_shared<ProfileApiClient>(
      _ctx.contentStorage->Settings().NetworkSettings().ProfileApiHost(), _ctx.authData));
}

// The soundsDisabled in profileData is the property that came in through _ctx, passed on by
// Assemble. Switching it there or here therefore reaches this part alike. Other parts ask for a
// sound by raising the events, without knowing this one.
void ProfileGamingState::CreateSoundsPm() {
  AddUnsafe(Sounds::SoundsPm::Create({
      .soundsDisabled = _members.profileData.soundsDisabled,
      .playSound = _members.playSoundEvent,
      .stopSound = _members.stopSoundEvent,
      .stopAllSounds = _members.stopAllSounds,
      .keyValueStorage = _ctx.localKeyValueStorage,
  }));
}

void ProfileGamingState::CreateHapticsPm() {
  AddUnsafe(Haptics::HapticsPm::Create({
      .callHaptic = _members.callHapticEvent,
      .hapticsDisabled = _members.profileData.hapticsDisabled,
      .keyValueStorage = _ctx.localKeyValueStorage,
  }));
}

void ProfileGamingState::CreateTutorialAnalyticsPm() {
  AddUnsafe(Tutorial::TutorialAnalyticsPm::Create({
      .tryTrackTutorialStep = _ctx.tryTrackTutorialStep,
      .gameFinishTrigger = _members.gameFinishTrigger,
      .keyValueStorage = _ctx.localKeyValueStorage,
  }));
}

void ProfileGamingState::CreateNotificationsRequestScreenEntity() {
  AddUnsafe(NotificationsRequestScreenEntity::Create({
      .viewAsset = _ctx.contentStorage->UIViews().notificationsRequestScreenView,
      .uiRoot = _ctx.undestructableUiRoot,
      .showScreen = _members.showNotificationsRequestScreenEvent,
  }));
}

// Works with the same notificationsDisabled and systemNotificationsDisabled properties that
// CreateNotificationPm passes on later. The two parts therefore share one pair of switches, though
// this one exists before the location check and the other only after the profile has loaded.
void ProfileGamingState::CreateNotificationRequestPm() {
  AddUnsafe(Notifications::NotificationsRequestPm::Create({
      .showSystemNotificationPopUp = _members.showSystemNotificationPopUp,
      .tryShowNotificationsRequiredScreen = _members.tryShowNotificationsRequiredScreen,
      .showNotificationsRequestScreenEvent = _members.showNotificationsRequestScreenEvent,
      .notificationsSystemPromptShown = _members.notificationsSystemPromptShown,
      .notificationsDisabled = _ctx.notificationsDisabled,
      .systemNotificationsDisabled = _ctx.systemNotificationsDisabled,
      .promptUserForPushNotifications = _members.promptUserForPushNotifications,
      .notificationsService = _ctx.notificationsService,
      .analytics = _ctx.analytics,
  }));
}

// Must run before Construct raises checkLocationWithCallbackEvent, the event this part answers.
// The screens come in through a factory, so the location part deals with a plain BaseDisposable
// and does not depend on the UI class.
void ProfileGamingState::CreateLocationEntity() {
  AddUnsafe(Location::LocationEntity::Create({
      .viewAsset = _ctx.contentStorage->UIViews().locationCheckView,
      .uiRoot = _ctx.undestructableUiRoot,
      .locationApiHost = _ctx.contentStorage->Settings().NetworkSettings().GeolocationApiHost(),
      .authData = _ctx.authData,
      .checkLocationWithCallbackEvent = _members.checkLocationWithCallbackEvent,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .keyValueStorage = _ctx.localKeyValueStorage,
      .analytics = _ctx.analytics,
      .createLocationCheckScreens =
          [](const Location::LocationEntity::ScreensCtx& screens) -> std::shared_ptr<Framework::BaseDisposable> {
        // Everything the screens need arrives in the argument and the lambda captures nothing, so
        // it can be called without regard to this state's lifetime. Ownership of the result passes
        // to the caller.
        return UI::LocationCheckScreensEntity::Create({
            .viewAsset = screens.viewAsset,
            .uiRoot = screens.uiRoot,
            .locationAccessRequestedFirst = screens.locationAccessRequestedFirst,
            .showLocationRequestScreenEvent = screens.showLocationRequestScreenEvent,
            .showLocationNotAccessScreenEvent = screens.showLocationNotAccessScreenEvent,
            .showLocationRejectedScreenEvent = screens.showLocationRejectedScreenEvent,
            .closeScreen = screens.closeScreen,
        });
      },
  }));
}

// Only ALLOWED goes on; for any other status the location part has shown its own screen
// and the state stays here for good.
void ProfileGamingState::OnLocationChecked(LocationCheckStatus status) {
  // Hidden before the status is looked at, so the loading screen goes away on a refusal too. Below
  // the return it would stay up with nothing left to take it down.
  _ctx.hideLoadingScreen->Notify();
  if (status != LocationCheckStatus::ALLOWED) return;
  // Reported only for a passed check, and before the profile part is created. That part receives
  // the same lastStepFinishDateTime for its own timing, so moving this call below it would mix up
  // the order of the steps.
  Analytics::StartupTiming::Step(*_ctx.analytics, "startup_check_location", AnalyticEventType::SYSTEM,
                                 *_ctx.lastStepFinishDateTime, _ctx.startLoadingDateTime);
  auto repositoryInitializedTrigger = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  auto repositoryInitializedState = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  // Subscribed before the profile part is created, because the trigger can be raised during that
  // creation and a later subscriber would miss it. One shot, so a second raise does not build the
  // shop, ads and the other parts twice.
  AddUnsafe(repositoryInitializedTrigger->SubscribeOneShot([this] { OnProfileInitialized(); }));
  CreateProfilePm(repositoryInitializedTrigger, repositoryInitializedState);
}

void ProfileGamingState::CreateProfilePm(const Trigger& repositoryInitialized,
                                         const Property<bool>& repositoryInitializedState) {
  auto client = NewProfileApiClient();
  AddUnsafe(ProfilePm::Create({
      .authData = _ctx.authData,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .avatarsList = _members.avatarsList,
      .profileData = _members.profileData,
      .repositoryInitialized = repositoryInitialized,
      .repositoryInitializedState = repositoryInitializedState,
      .signUpEvent = _members.signUpEvent,
      .sendEmailCodeEvent = _members.sendEmailCodeEvent,
      .forgotPasswordEvent = _members.forgotPasswordEvent,
      .resetPasswordEvent = _members.resetPasswordEvent,
      .changePasswordEvent = _members.changePasswordEvent,
      .changeNameEvent = _members.changeNameEvent,
      .changeAvatarEvent = _members.changeAvatarEvent,
      .completeTutorialStep = _members.completeTutorialStepTrigger,
      .profileApiClient = client,
      .analytics = _ctx.analytics,
      .lastStepFinishDateTime = _ctx.lastStepFinishDateTime,
      .startLoadingDateTime = _ctx.startLoadingDateTime,
      .appMetadata = _ctx.appMetadata,
  }));
}

// Runs inside the profile part's initialisation, when it raises its trigger.
void ProfileGamingState::OnProfileInitialized() {
  // Stays ahead of the shop, which copies _members.remoteKeyValueStorage when it is created and
  // would otherwise receive null. It also needs the loaded profile, since it works on the
  // profile's customProperties.
  CreateRemoteKetValueStorage();
  CreateAdvertisementService();
  CreateAbGroupConfigPm();
  CreateWithdrawPm();
  CreateNotificationPm();
  CreateShopEntity();
  CreateInAppBrowserEntity();
  CreateServerAnalyticsEntity();
  BindAnalyticsUserProperties();

  auto tournamentsInitialized = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  // The same pattern as for the profile: the listener is in place before the part that raises the
  // trigger is created, and it answers only once.
  AddUnsafe(tournamentsInitialized->SubscribeOneShot([this] { OnTournamentsInitialized(); }));
  CreateTournamentsEntity(tournamentsInitialized);
}

void ProfileGamingState::CreateRemoteKetValueStorage() {
  // Kept in _members as well as registered, because later parts need the pointer; the parts that
  // are only registered are reached through their events.
  _members.remoteKeyValueStorage = AddUnsafe(RemoteKeyValueStorage::Create({
      .profileCustomProperties = _members.profileData.customProperties,
      .localStorage = _ctx.localKeyValueStorage,
      .profileApiClient = NewProfileApiClient(),
  }));
}

void ProfileGamingState::CreateAdvertisementService() {
  // The pass's id, empty while the player holds none.
  auto tournamentPassId = AddUnsafe(
      std::make_shared<::Rx::ReadOnlyReactiveProperty<std::string>>(*_members.profileData.tournamentPass->Select(
          [](const Data::TournamentPassDataPtr& pass) { return pass ? pass->passId : std::string(); })));
  // Adds the player's side, such as the pass, ads viewed and lifetime revenue, to the app-wide
  // advertisementService passed in as .advertisement. Only this wrapper is registered with the
  // state; the service underneath is borrowed from _ctx.
  _members.advertisement = AddUnsafe(Advertisements::QuintarAdvertisementService::Create({
      .advertisementSettings = _ctx.contentStorage->Settings().AdvertisementSettings(),
      .apiHost = _ctx.contentStorage->Settings().NetworkSettings().ProfileApiHost(),
      .authData = _ctx.authData,
      .tournamentPassId = tournamentPassId,
      .advertisement = _ctx.advertisementService,
      .adsViewed = _members.profileData.adsViewed,
      .lifetimeAdsRevenue = _members.profileData.lifetimeAdsRevenue,
      .rewardedAdvertisementOpenedEvent = _ctx.rewardedAdvertisementOpenedEvent,
      .interstitialAdvertisementOpenedEvent = _ctx.interstitialAdvertisementOpenedEvent,
      .multipleAdsShowScreenData = _members.multipleAdsShowScreenData,
      .showMultipleAdsShowScreenCommand = _members.showMultipleAdsShowScreenCommand,
      .closeMultipleAdsShowScreenCommand = _members.closeMultipleAdsShowScreenCommand,
      .manuallyCloseMultipleAdsShowScreenCommand = _members.manuallyCloseMultipleAdsShowScreenCommand,
      .showNoAdsScreenCommand = _members.showNoAdsScreenCommand,
      .showNoAdsScreenWithRetryEvent = _members.showNoAdsScreenWithRetryEvent,
      .showWarningAdsScreenWithRetryEvent = _members.showWarningAdsScreenWithRetryEvent,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .analytics = _ctx.analytics,
  }));
}

// Both group fields live in profileData, so this waits until the profile has loaded. The results
// go into the two config members made in CreateMembers, which other parts can already hold.
void ProfileGamingState::CreateAbGroupConfigPm() {
  AddUnsafe(AbTests::AbGroupConfigPm::Create({
      .commonConfiguration = _ctx.commonConfiguration,
      .coreTournamentAbTestGroup = _members.profileData.coreTournamentAbTestGroup,
      .coreAdsAbTestGroup = _members.profileData.coreAdsAbTestGroup,
      .tournamentAbGroupConfig = _members.tournamentAbGroupConfig,
      .adsAbGroupConfig = _members.adsAbGroupConfig,
      .firebaseRemoteConfigService = _ctx.remoteConfigService,
      .remoteConfigSettings = _ctx.contentStorage->Settings().RemoteConfigSettings(),
      .analytics = _ctx.analytics,
  }));
}

void ProfileGamingState::CreateWithdrawPm() {
  AddUnsafe(Withdraw::WithdrawPm::Create({
      .tokens = _members.profileData.tokens,
      .withdrawSum = _members.profileData.withdrawSum,
      .getWithdrawalAvailableItems = _members.getWithdrawalAvailableItems,
      .withdrawEvent = _members.withdrawEvent,
      .profileApiClient = NewProfileApiClient(),
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .analytics = _ctx.analytics,
  }));
}

// Takes the user id as a property, so this part can follow a sign-out, when the id turns empty,
// without being rebuilt.
void ProfileGamingState::CreateNotificationPm() {
  AddUnsafe(Notifications::NotificationsPm::Create({
      .userId = UserId(),
      .notificationsDisabled = _ctx.notificationsDisabled,
      .systemNotificationsDisabled = _ctx.systemNotificationsDisabled,
      .notificationsService = _ctx.notificationsService,
  }));
}

// Gets buyProductAvailable next to tryBuyProductCommand, which was built on it, so closing the
// property also closes the command. Pages are opened and closed through the three web view
// members, which CreateInAppBrowserEntity hands to the browser too.
void ProfileGamingState::CreateShopEntity() {
  const auto& profile = _members.profileData;
  AddUnsafe(Shoping::ShopEntity::Create({
      .apiHost = _ctx.contentStorage->Settings().NetworkSettings().ProfileApiHost(),
      .shoppingMethod = Shoping::ShoppingMethod::PAYPAL,
      .authData = _ctx.authData,
      .products = _members.products,
      .tokens = profile.tokens,
      .payer = profile.payer,
      .paymentsSum = profile.paymentsSum,
      .tryBuyProductCommand = _members.tryBuyProductCommand,
      .buyProductAvailable = _members.buyProductAvailable,
      .restorePurchases = _members.restorePurchasesEvent,
      .onPurchaseSuccessful = _members.onBuyProductSuccess,
      .onPurchaseFailed = _members.onBuyProductFailed,
      .purchaseState = profile.purchaseState,
      .purchaseSource = profile.purchaseSource,
      .startupSettings = _ctx.startupSettings,
      .openWebView = _members.openWebView,
      .closeWebView = _members.closeWebView,
      .onWebViewManuallyClosedTrigger = _members.onWebViewManuallyClosedTrigger,
      .analytics = _ctx.analytics,
      .startLoadingDateTime = _ctx.startLoadingDateTime,
      .localKeyValueStorage = _ctx.localKeyValueStorage,
      .remoteKeyValueStorage = _members.remoteKeyValueStorage,
  }));
}

// Shares openWebView, closeWebView and onWebViewManuallyClosedTrigger with the shop. Those members
// are the whole link between the two: neither holds a pointer to the other, and a replaced member
// would have to be replaced for both.
void ProfileGamingState::CreateInAppBrowserEntity() {
  AddUnsafe(UI::InAppBrowserEntity::Create({
      .viewAsset = _ctx.contentStorage->UIViews().inAppBrowserScreenView,
      .uiRoot = _ctx.undestructableUiRoot,
      .preferredSafeBrowsing = false,
      .showSpinnerOnPageLoad = false,
      .openWebView = _members.openWebView,
      .closeWebView = _members.closeWebView,
      .onWebViewManuallyClosedTrigger = _members.onWebViewManuallyClosedTrigger,
  }));
}

// The backend's own analytics events for the player, polled while the refreshes may run.
void ProfileGamingState::CreateServerAnalyticsEntity() {
  // The on and off switch is the shared applicationUpdateState property from _ctx, not a flag of
  // this state, so whoever changes that property governs the polling as well.
  AddUnsafe(Analytics::ServerAnalyticsEntity::Create({
      .apiHost = _ctx.contentStorage->Settings().NetworkSettings().ProfileApiHost(),
      .authData = _ctx.authData,
      .collectServerAnalytics = _ctx.applicationUpdateState,
      .analyticService = _ctx.analytics,
  }));
}

// Each setter gets the loaded value at once and every later change.
void ProfileGamingState::BindAnalyticsUserProperties() {
  const auto& p = _members.profileData;
  // Registering each subscription matters because the analytics service outlives this state: one
  // left behind would go on reporting a former player's fields. With tokens at 120 the setter gets
  // 120 on binding, and 95 once the balance drops to 95.
  auto bind = [this](const auto& field, auto setter) { AddUnsafe(BindUserProperty(field, _ctx.analytics, setter)); };
  using Service = Analytics::QuintarAnalyticsService;
  bind(p.name, &Service::SetNickname);
  bind(p.avatarImage, &Service::SetAvatarImage);
  bind(p.tickets, &Service::SetTicketsBalance);
  bind(p.tokens, &Service::SetTokensBalance);
  bind(p.gamesCount, &Service::SetGamesCount);
  bind(p.sessionNum, &Service::SetSessionNum);
  bind(p.payer, &Service::SetPayerFlag);
  bind(p.cheater, &Service::SetCheaterFlag);
  bind(p.paymentsSum, &Service::SetPaymentsSum);
  bind(p.withdrawSum, &Service::SetWithdrawSum);
  bind(p.adsViewed, &Service::SetAdsViewed);
  bind(p.lifetimeAdsRevenue, &Service::SetUserLifetimeAdsRevenue);
  bind(p.coreTournamentAbTestGroup, &Service::SetTournamentAbTestGroup);
  bind(p.coreAdsAbTestGroup, &Service::SetAdsAbTestGroup);
}

void ProfileGamingState::OnDispose() {
  // The field is emptied before Dispose runs, so code called back from the game's teardown finds
  // null and cannot dispose it again. This comes before _members and _ctx are cleared, so that
  // teardown still finds them filled.
  if (auto host = std::exchange(gameEntity, nullptr)) {
    host->Dispose();
    // The reference is moved to the release queue instead of dropped here, which keeps the game
    // object alive past this call for code that may still be running inside it.
    Engine::ReleaseAtEndOfFrame(std::move(host));
  }
  // Held in a field of its own, so it is ended here by hand; null means there is nothing to end.
  if (auto pending = std::exchange(applicationUpdateEnabledSubscribtion, nullptr)) pending->Dispose();
  // Drops this state's share of every event, property and service; what others still hold lives
  // on. From here the pointers are null, so a late callback has to check IsDisposed before using
  // them.
  _members = {};
  _ctx = {};
}

}  // namespace Vornek::Quintar
