/*
 * Owns the reactive properties, events and services that outlast a single state, and moves the app
 * between its initializing and gaming states. Construct builds the shared objects once and starts
 * the initializing state; when that completes, SwitchToGamingState waits for a fresh remote
 * configuration and CreateProfileGamingState then replaces the state. Control comes back through
 * callbacks and triggers: authentication can switch to initializing again, and an outdated version
 * takes down the state and the pending switch. These two are not registered through AddUnsafe, so
 * they are disposed by hand.
 */
#include "app/profile/states/ProfileEntity.h"

#include <utility>

#include "app/monetisation/analytics/StartupTiming.h"
#include "app/profile/api/CommonApiClient.h"
#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/authentication/AuthenticationApiClient.h"
#include "app/profile/configuration/CommonConfigPm.h"
#include "app/profile/configuration/MandatoryUpdateEntity.h"
#include "app/profile/states/ProfileInitializingState.h"
#include "app/ui/hub/NoInternetConnectionScreenEntity.h"
#include "engine/ReleaseQueue.h"
#include "engine/Time.h"
#include "framework/http/InternetConnectionCheckerPm.h"
#include "framework/localization/LocalizationPm.h"
#include "framework/startup/DeletedAccountScreenEntity.h"

namespace Vornek::Quintar {

namespace FRx = Framework::Rx;
using Analytics::AnalyticEventType;
using Framework::Networking::AuthenticationDataPtr;

// Two steps, because Construct hands out weak pointers to this entity, which need a shared owner
// to exist already.
std::shared_ptr<ProfileEntity> ProfileEntity::Create(Ctx ctx) {
  std::shared_ptr<ProfileEntity> entity(new ProfileEntity(std::move(ctx)));
  entity->Construct();
  return entity;
}

void ProfileEntity::Construct() {
  // The fields come first since the services below copy these pointers into their contexts: one
  // created too early would be given null.
  authData = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<AuthenticationDataPtr>>());
  authenticateUserTrigger = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  localKeyValueStorage = CreateLocalKeyValueStorage();
  language = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>());
  showNoInternetConnectionScreenEvent = AddUnsafe(std::make_shared<RetryEvent>());
  checkInternetConnectionEvent = AddUnsafe(std::make_shared<CheckEvent>());
  showDeletedAccountScreenEvent = AddUnsafe(std::make_shared<RetryEvent>());
  signInEvent = AddUnsafe(std::make_shared<FRx::ReactiveEvent<Authentication::LoginData, StateCallback>>());
  removeProfileEvent = AddUnsafe(std::make_shared<FRx::ReactiveEvent<StateCallback>>());
  accountDeletedTrigger = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  signOutTrigger = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  hapticsDisabled = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  soundsDisabled = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  notificationsDisabled = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  // Starts as disabled, unlike the three switches above, until a holder of the property sets it.
  systemNotificationsDisabled = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(true));
  commonConfiguration = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>>());
  updateCommonConfig = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  commonConfigUpdateFailed = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  onVersionOutdated = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  // True from the start; OnVersionOutdated sets it to false. The common configuration Pm gets it
  // as `updateOverTime`.
  applicationUpdateState = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(true));
  requestMandatoryUpdateCheck = AddUnsafe(std::make_shared<CheckEvent>());
  continuousUpdateCheckAllowed = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  // A fixed starting point next to a moving one: the states get this time as a plain value but
  // `lastStepFinishDateTime` as a shared property, so a step finished in one state is seen by the
  // next.
  startLoadingDateTime = Engine::Time::UtcNow();
  lastStepFinishDateTime =
      AddUnsafe(std::make_shared<::Rx::ReactiveProperty<Framework::DateTime>>(Engine::Time::UtcNow()));
  firstSessionProcessed = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  tryTrackTutorialStep = AddUnsafe(std::make_shared<Analytics::TryTrackTutorialStepEvent>());
  firebaseInitialized = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));

  // Needs the three properties just above and the local store. It must also exist before
  // SubscribeUserId, whose handler can run at once and calls it.
  analytics = CreateQuintarAnalyticsService();
  // The first step has no predecessor: both durations are 0 and the last step stays put.
  analytics->FirstLoadingTime("startup_start_initialize", 0, 0, AnalyticEventType::USER);

  rewardedAdvertisementOpenedEvent = AddUnsafe(std::make_shared<AdOpenedEvent>());
  interstitialAdvertisementOpenedEvent = AddUnsafe(std::make_shared<AdOpenedEvent>());
  // Reads `authData` and takes `soundsDisabled` and the two opened events, so all four must be set
  // by now.
  advertisementService = CreateAdvertisementService();
  notificationsService = AddUnsafe(Framework::Notifications::NotificationsService::Create(
      {_ctx.contentStorage->Settings().NotificationsSettings().oneSignalAppId}));

  // Subscribed before the mandatory update entity is built, so a version found outdated during its
  // creation is not missed.
  AddUnsafe(onVersionOutdated->Subscribe([this] { OnVersionOutdated(); }));
  SubscribeUserId();
  CreateLocalizationPm();
  CreateInternetConnectionCheckPm();
  CreateNoInternetConnectionScreenEntity();
  CreateDeletedAccountScreenEntity();
  CreateCommonConfigPm();
  CreateAuthenticationPm();
  CreateMandatoryUpdateEntity();

  // Comes last, so that what the initializing state raises already has its listeners, such as the
  // configuration, connection and authentication Pms.
  SwitchToInitializingState();
}

std::shared_ptr<LocalKeyValueStorage> ProfileEntity::CreateLocalKeyValueStorage() {
  return AddUnsafe(std::make_shared<LocalKeyValueStorage>());
}

std::shared_ptr<Analytics::QuintarAnalyticsService> ProfileEntity::CreateQuintarAnalyticsService() {
  return AddUnsafe(Analytics::QuintarAnalyticsService::Create({
      .appMetadata = _ctx.appMetadata,
      .isStartupAnalyticsCollect = true,
      .firstSessionProcessed = firstSessionProcessed,
      .tryTrackTutorialStep = tryTrackTutorialStep,
      .firebaseInitialized = firebaseInitialized,
      .keyValueStorage = localKeyValueStorage,
      .settings = _ctx.contentStorage->Settings().AnalyticsSettings(),
      .extraReceivers = {},
  }));
}

std::shared_ptr<Framework::Advertisements::AdvertisementService> ProfileEntity::CreateAdvertisementService() {
  // Follows the signed-in player: empty while nobody is.
  auto userId = AddUnsafe(std::make_shared<::Rx::ReadOnlyReactiveProperty<std::string>>(
      *authData->Select([](const AuthenticationDataPtr& data) { return data ? data->userId : std::string(); })));
  auto testAd = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(TEST_ADVERTISEMENT_ENABLED));
  return AddUnsafe(Framework::Advertisements::AdvertisementService::Create({
      .source = Framework::Advertisements::AdvertisementService::IRON_SOURCE,
      .userId = userId,
      .testAd = testAd,
      .rewardedAdvertisementOpenedEvent = rewardedAdvertisementOpenedEvent,
      .interstitialAdvertisementOpenedEvent = interstitialAdvertisementOpenedEvent,
      .soundsDisabled = soundsDisabled,
      .ironSourceSettings = _ctx.contentStorage->Settings().IronSourceSettings(),
  }));
}

// Replays: an id already present is applied at once. An empty id changes nothing.
void ProfileEntity::SubscribeUserId() {
  // Missing data maps to an empty id, which Where drops. For the ids "u1", none, "u2" the store
  // and analytics get "u1" and "u2" and stay on "u1" in between, while the advertisement service's
  // own property turns empty.
  AddUnsafe(authData->Select([](const AuthenticationDataPtr& data) { return data ? data->userId : std::string(); })
                ->Where([](const std::string& id) { return !id.empty(); })
                ->Subscribe([this](const std::string& id) {
                  // The store goes first: analytics holds the same store and so finds it on the
                  // new player already.
                  localKeyValueStorage->SetUserId(id);
                  analytics->SetUserId(id);
                }));
}

void ProfileEntity::CreateLocalizationPm() { AddUnsafe(LocalizationPm::Create({language, _ctx.consoleCommandEvent})); }

void ProfileEntity::CreateInternetConnectionCheckPm() {
  AddUnsafe(Framework::Networking::Utilities::InternetConnectionCheckerPm::Create({checkInternetConnectionEvent}));
}

// The initializing state, authentication, the remote configuration service and the gaming state
// all share this one event, so a single entity shows the screen for them.
void ProfileEntity::CreateNoInternetConnectionScreenEntity() {
  AddUnsafe(UI::NoInternetConnectionScreenEntity::Create({_ctx.contentStorage->UIViews().noInternetConnectionScreenView,
                                                          _ctx.uiRoot, showNoInternetConnectionScreenEvent}));
}

void ProfileEntity::CreateDeletedAccountScreenEntity() {
  AddUnsafe(Framework::DeletedAccountScreenEntity::Create(
      {_ctx.contentStorage->UIViews().deletedAccountScreenView, _ctx.uiRoot, showDeletedAccountScreenEvent}));
}

void ProfileEntity::CreateCommonConfigPm() {
  auto client = AddUnsafe(
      std::make_shared<CommonApiClient>(_ctx.contentStorage->Settings().NetworkSettings().TournamentApiHost()));
  // The initializing state holds the same trigger, result property and failure trigger, so it can
  // ask for an update and learn how it ended without knowing this Pm.
  AddUnsafe(CommonConfigPm::Create({
      .commonConfiguration = commonConfiguration,
      .updateCommonConfig = updateCommonConfig,
      .updateOverTime = applicationUpdateState,
      .commonApiClient = client,
      .updateFailed = commonConfigUpdateFailed,
  }));
}

void ProfileEntity::CreateAuthenticationPm() {
  const std::string& host = _ctx.contentStorage->Settings().NetworkSettings().ProfileApiHost();
  // Both clients use the profile host; this one also gets `authData`, the one below is made
  // without it.
  auto profileApiClient = AddUnsafe(std::make_shared<ProfileApiClient>(host, authData));
  auto apiClient = AddUnsafe(std::make_shared<Authentication::AuthenticationApiClient>(host));
  // A strong pointer in the callback would form a cycle, since the entity holds the Pm that holds
  // the callback.
  auto weak = Weak();
  AddUnsafe(Authentication::AuthenticationPm::Create({
      .authData = authData,
      .authenticateUserTrigger = authenticateUserTrigger,
      .signInEvent = signInEvent,
      .removeProfileEvent = removeProfileEvent,
      .signOutTrigger = signOutTrigger,
      .accountDeletedTrigger = accountDeletedTrigger,
      .showDeletedAccountScreen = showDeletedAccountScreenEvent,
      .switchToInitializingState =
          [weak] {
            // A disposed entity can still be alive through another owner; switching then would
            // create a state after OnDispose has already run.
            if (auto self = weak.lock(); self && !self->IsDisposed()) self->SwitchToInitializingState();
          },
      .showNoInternetConnectionScreenEvent = showNoInternetConnectionScreenEvent,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .setLoadingScreenType = _ctx.setLoadingScreenType,
      .profileApiClient = profileApiClient,
      .apiClient = apiClient,
      .analytics = analytics,
  }));
}

void ProfileEntity::CreateMandatoryUpdateEntity() {
  const auto& network = _ctx.contentStorage->Settings().NetworkSettings();
  AddUnsafe(MandatoryUpdateEntity::Create({
      .mandatoryUpdateScreenView = _ctx.contentStorage->UIViews().mandatoryUpdateScreenView,
      .uiRoot = _ctx.undestructableUiRoot,
      .commonConfiguration = commonConfiguration,
      .requestMandatoryUpdateCheck = requestMandatoryUpdateCheck,
      .continuousUpdateCheckAllowed = continuousUpdateCheckAllowed,
      .onVersionOutdated = onVersionOutdated,
      .androidStoreLink = network.googlePlayLink,
      .iosStoreLink = network.appStoreLink,
  }));
}

// Not registered with the entity: it disposes its state itself, and a replaced one must not
// stay in its list of children.
void ProfileEntity::SwitchToInitializingState() {
  // The old state is disposed before the new one is created, so the two do not listen to the
  // shared events together.
  DisposeState();
  auto weak = Weak();
  profileEntityState = ProfileInitializingState::Create({
      .updateCommonConfig = updateCommonConfig,
      .commonConfiguration = commonConfiguration,
      .showNoInternetConnectionScreenEvent = showNoInternetConnectionScreenEvent,
      .checkInternetConnectionEvent = checkInternetConnectionEvent,
      .requestMandatoryUpdateCheck = requestMandatoryUpdateCheck,
      .continuousUpdateCheckAllowed = continuousUpdateCheckAllowed,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .authenticateUserTrigger = authenticateUserTrigger,
      .authData = authData,
      .onCompleteState =
          [weak] {
            if (auto self = weak.lock(); self && !self->IsDisposed()) self->SwitchToGamingState();
          },
      .analytics = analytics,
      .lastStepFinishDateTime = lastStepFinishDateTime,
      .startLoadingDateTime = startLoadingDateTime,
      .commonConfigUpdateFailed = commonConfigUpdateFailed,
  });
}

// Each switch gets a fresh remote configuration (cache expiration zero): the one a switch
// before it was still waiting on goes, with its readiness property and that wait.
void ProfileEntity::SwitchToGamingState() {
  // Behind the update screen nothing is built any more.
  if (versionOutdated) return;
  // Ends an earlier wait first; otherwise its readiness could build the gaming state a second
  // time.
  DisposeRemoteConfigSwitch();

  // Collects the readiness property, the service and the wait, so that one Dispose ends the whole
  // switch.
  auto made = std::make_shared<::Rx::CompositeDisposable>();
  auto repositoryInitialized = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  made->Add(repositoryInitialized);
  auto service = Framework::FirebaseRemoteConfigService::Create({
      .cacheExpiration = std::chrono::milliseconds(0),
      .showNoInternetConnectionScreenEvent = showNoInternetConnectionScreenEvent,
      .repositoryInitialized = repositoryInitialized,
  });
  made->Add(service);
  // Both fields are set before the subscription below: it can fire at once, and GamingStateCtx
  // then reads `firebaseRemoteConfigService`.
  firebaseRemoteConfigService = service;
  remoteConfigSwitch = made;
  // Added after the service: a service ready at once has already set the value, which the
  // subscription replays. The subscription goes before the service on the next switch.
  made->Add(
      repositoryInitialized->Where([](const bool& ready) { return ready; })->Take(1)->Subscribe([this](const bool&) {
        // Take(1) lets only the first readiness through, so a later true does not build the gaming
        // state again. The subscription belongs to `remoteConfigSwitch`, which OnDispose disposes,
        // so it may hold `this`.
        CreateProfileGamingState();
      }));
}

void ProfileEntity::CreateProfileGamingState() {
  // Tested again, as time can pass between the switch and readiness.
  if (IsDisposed() || versionOutdated) return;
  // The initializing state has stayed in place during the wait and goes only now.
  DisposeState();
  // A factory from the context replaces the standard one; either way the result is held as a plain
  // disposable.
  auto factory = _ctx.createGamingState ? _ctx.createGamingState : [](ProfileGamingState::Ctx ctx) {
    return ::Rx::DisposablePtr(ProfileGamingState::Create(std::move(ctx)));
  };
  ::Rx::DisposablePtr gamingState = factory(GamingStateCtx());
  auto bundle = std::make_shared<::Rx::CompositeDisposable>();
  // A removal disposes the gaming state at once; the bundle stays current until the switch back.
  std::weak_ptr<::Rx::IDisposable> weakState = gamingState;
  // The subscription holds the state weakly, the bundle holds it strongly. After a removal the
  // state is disposed here and once more with the bundle, so its Dispose must allow a second call.
  bundle->Add(accountDeletedTrigger->Subscribe([weakState] {
    if (auto state = weakState.lock()) state->Dispose();
  }));
  bundle->Add(gamingState);
  profileEntityState = bundle;
}

// Passes on the entity's shared objects, which survive the gaming state and are given to the next
// one too. The exception is `remoteConfigService`, which belongs to the current switch, so this
// must run while that switch is held.
ProfileGamingState::Ctx ProfileEntity::GamingStateCtx() const {
  return {
      .spritesStorage = _ctx.spritesStorage,
      .contentStorage = _ctx.contentStorage,
      .uiRoot = _ctx.uiRoot,
      .undestructableUiRoot = _ctx.undestructableUiRoot,
      .startupSettings = _ctx.startupSettings,
      .commonConfiguration = commonConfiguration,
      .applicationUpdateState = applicationUpdateState,
      .signInEvent = signInEvent,
      .removeProfileEvent = removeProfileEvent,
      .signOutTrigger = signOutTrigger,
      .showNoInternetConnectionScreenEvent = showNoInternetConnectionScreenEvent,
      .authData = authData,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .setLoadingScreenType = _ctx.setLoadingScreenType,
      .profileAvatarImage = _ctx.profileAvatarImage,
      .language = language,
      .hapticsDisabled = hapticsDisabled,
      .soundsDisabled = soundsDisabled,
      .notificationsDisabled = notificationsDisabled,
      .systemNotificationsDisabled = systemNotificationsDisabled,
      .rewardedAdvertisementOpenedEvent = rewardedAdvertisementOpenedEvent,
      .interstitialAdvertisementOpenedEvent = interstitialAdvertisementOpenedEvent,
      .advertisementService = advertisementService,
      .notificationsService = notificationsService,
      .appMetadata = _ctx.appMetadata,
      .lastStepFinishDateTime = lastStepFinishDateTime,
      .startLoadingDateTime = startLoadingDateTime,
      .tryTrackTutorialStep = tryTrackTutorialStep,
      .firstSessionProcessed = firstSessionProcessed,
      .localKeyValueStorage = localKeyValueStorage,
      .remoteConfigService = firebaseRemoteConfigService,
      .analytics = analytics,
  };
}

void ProfileEntity::OnVersionOutdated() {
  // Set before anything is disposed: a callback run by the steps below that asks for the gaming
  // state then returns early. No method here sets it back.
  versionOutdated = true;
  // Reaches the holders of the property, a gaming state among them, while that state still exists.
  applicationUpdateState->SetValue(false);
  DisposeState();
  // A switch still waiting for its remote configuration would build the gaming state later.
  DisposeRemoteConfigSwitch();
}

// What is disposed here may be what is running us (a state's own callback, the service
// reporting readiness): it is released at the end of the frame, not here.
static void DisposeAndRelease(::Rx::DisposablePtr& held) {
  // Emptied before Dispose runs, so a nested call during disposal finds nothing and returns
  // instead of disposing the same object twice.
  auto previous = std::exchange(held, nullptr);
  if (!previous) return;
  previous->Dispose();
  Engine::ReleaseAtEndOfFrame(std::move(previous));
}

void ProfileEntity::DisposeState() { DisposeAndRelease(profileEntityState); }

void ProfileEntity::DisposeRemoteConfigSwitch() {
  DisposeAndRelease(remoteConfigSwitch);
  // A second reference to the service, cleared so that GamingStateCtx cannot hand out a disposed
  // one.
  firebaseRemoteConfigService = nullptr;
}

void ProfileEntity::OnDispose() {
  // The state goes first because a gaming state has been given the remote configuration service
  // that the next call disposes.
  DisposeState();
  DisposeRemoteConfigSwitch();
}

}  // namespace Vornek::Quintar
