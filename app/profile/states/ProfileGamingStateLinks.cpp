// The gaming state's later links, the game host per request and the focus re-check. A link
// whose part is not built yet passes over it here (PassOver), raising the trigger the chain
// waits on, if any; the part plugs in by replacing its builder's body with its construction.
#include <utility>

#include "app/competition/activities/ActivitiesPm.h"
#include "app/competition/leaderboards/LeaderboardsEntity.h"
#include "app/competition/multipass/MultipassTournamentsEntity.h"
#include "app/competition/onboarding/TutorialEntity.h"
#include "app/monetisation/analytics/StartupTiming.h"
#include "app/profile/states/ProfileGamingState.h"
#include "app/ui/account/AccountScreens.h"
#include "app/ui/account/ProfileSettingsScreensEntity.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/leagues/LeaderboardScreenEntity.h"
#include "app/ui/results/TournamentParticipationResultScreenEntity.h"
#include "app/ui/tournaments/RewardsScreenEntity.h"
#include "app/ui/recent/ActivitiesResultScreenEntity.h"
#include "app/ui/recent/LastActivitiesScreenEntity.h"
#include "engine/Application.h"
#include "engine/ReleaseQueue.h"
#include "framework/core/Continuation.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "rx/Timers.h"

namespace Vornek::Quintar {

namespace FRx = Framework::Rx;
using Analytics::AnalyticEventType;
using Location::LocationCheckType;

namespace {

// The screens of the areas above the hub, opened through its factories.
void AddScreenFactories(UI::ApplicationScreensEntity::ScreenFactories& screens) {
  // Builds one factory per view: the pointer to member picks which ScreenViewsContent field to
  // show, so both reward screens share this body. Only that pointer is captured. The storage is
  // read through the hub each time a screen opens, and without a storage the factory returns null
  // instead of a screen.
  const auto rewards = [](Framework::ViewTemplate ScreenViewsContent::*asset) {
    return [asset](UI::ApplicationScreensEntity& hub, Engine::GameObjectHandle root,
                   const UI::ApplicationScreensEntity::Rewards& table) -> UI::ApplicationScreensEntity::ScreenPtr {
      const auto& storage = hub.GetCtx().contentStorage;
      if (!storage) return nullptr;
      return UI::RewardsScreenEntity::Create({storage->UIViews().*asset, root, table});
    };
  };
  screens.tournamentRewards = rewards(&ScreenViewsContent::tournamentRewardsScreenView);
  screens.leagueRewards = rewards(&ScreenViewsContent::leagueRewardsScreenView);
  using Hub = UI::ApplicationScreensEntity;
  // The win pop-up choice is made by the caller and only forwarded here as showWinScreen. The
  // participation arrives by value and is moved into the screen's context, so nothing after the
  // Create call may read it.
  screens.participationResult = [](Hub& hub, Engine::GameObjectHandle root, Hub::Participation participation,
                                   bool winPopupAllowed) -> Hub::ScreenPtr {
    // Here c is what the state handed to the hub in CreateApplicationScreenEntity, and m holds the
    // hub's own members. Profile values, storage and analytics come from the first. Replaying the
    // last game goes through the second, so the screen never needs the state itself.
    const auto& c = hub.GetCtx();
    const auto& m = hub.GetMembers();
    if (!c.contentStorage) return nullptr;
    const auto& views = c.contentStorage->UIViews();
    const auto& profile = c.profileData;
    return UI::TournamentParticipationResultScreenEntity::Create({
        .spritesStorage = c.spritesStorage,
        .resultWaitingScreenView = views.participationResultWaitingScreenView,
        .resultScreenView = views.participationResultScreenView,
        .winScreenView = views.participationWinScreenView,
        .uiRoot = root,
        .data = std::move(participation),
        .combinedTournament = profile.combinedTournament,
        .active = m.tournamentParticipationResultScreenActive,
        .showWinScreen = winPopupAllowed,
        .playerName = profile.name,
        .playerAvatarImage = profile.avatarImage,
        .tutorialStep = profile.tutorialStep,
        .waitingScreenTutorialSave = profile.waitingScreenTutorialSave,
        .tryShowStartThirdRealTournamentScreen = c.tryShowStartThirdRealTournamentScreen,
        .lastPlayTournamentGameData = m.lastPlayTournamentGameData,
        .playTournamentGameCommand = m.playLastTournamentGameCommand,
        .showSystemNotificationPopUp = c.showSystemNotificationPopUp,
        .keyValueStorage = c.remoteKeyValueStorage,
        .analytics = c.analytics,
    });
  };
  screens.leaderboard = [](Hub& hub, Engine::GameObjectHandle root,
                           Hub::LeaderboardParticipation participation) -> Hub::ScreenPtr {
    const auto& c = hub.GetCtx();
    const auto& m = hub.GetMembers();
    if (!c.contentStorage) return nullptr;
    const auto& views = c.contentStorage->UIViews();
    // Only InvalidOperationException is turned into "no screen"; any other exception passes on to
    // the hub. By the time the handler runs the participation may already have been moved from, so
    // the handler must not use it.
    try {
      return UI::LeaderboardScreenEntity::Create({
          .spritesStorage = c.spritesStorage,
          .gameScoreLeaderboardViewAsset = views.gameScoreLeaderboardScreenView,
          .medalsLeaderboardViewAsset = views.medalsLeaderboardScreenView,
          .uiRoot = root,
          .data = std::move(participation),
          .showRewardsScreenCommand = m.showLeaderboardRewardsScreenCommand,
          .playerName = c.profileData.name,
          .playerAvatarImage = c.profileData.avatarImage,
          .tournamentData = c.profileData.combinedTournament,
          .lastPlayTournamentGameData = m.lastPlayTournamentGameData,
          .playLastTournamentGameCommand = m.playLastTournamentGameCommand,
          .analytics = c.analytics,
      });
    } catch (const Framework::InvalidOperationException& e) {
      // A league type this version cannot show: nothing opens.
      Debug::LogError(std::string("ProfileGamingState: ") + e.what());
      return nullptr;
    }
  };
}

// The account stack's screens and profile settings, on the hub's members and this state's
// account operations. Profile settings holds the state weakly: the hub is the state's child.
UI::ApplicationScreensEntity::ScreenFactories AccountScreenFactories(const std::shared_ptr<ProfileGamingState>& state) {
  using Hub = UI::ApplicationScreensEntity;
  using Root = Engine::GameObjectHandle;
  using ScreenPtr = Hub::ScreenPtr;
  // This is a copy of the view set, and each of the five account factories below captures its own
  // copy, so they do not go back to the storage when a screen opens. The state and its content
  // storage must both be non-null here, as neither is checked.
  const auto views = state->GetCtx().contentStorage->UIViews();
  Hub::ScreenFactories f;
  // The operation event comes from the hub with each opening rather than from its context;
  // forgotPassword and resetPassword work the same way. The nested braces are positional, so their
  // order has to follow the field order of the screen's context. Swapping two triggers of the same
  // type would still compile and would wire the wrong buttons.
  f.signUp = [views](Hub& hub, Root root, std::shared_ptr<Hub::OperationEvent<std::string>> signUp) -> ScreenPtr {
    const auto& m = hub.GetMembers();
    return UI::SignUpScreenEntity::Create(
        {views.signUpScreenView,
         root,
         {m.closeSubscreenTrigger, m.showEnterPasswordScreenTrigger, m.showSignInScreenTrigger, signUp}});
  };
  // The hub passes the back trigger for each opening, so the same screen can return to different
  // places depending on who opened it. The event that sends the code is the state's own, which
  // reached the hub's context in CreateApplicationScreenEntity.
  f.enterPassword = [views](Hub& hub, Root root, Hub::Trigger back) -> ScreenPtr {
    const auto& m = hub.GetMembers();
    return UI::EnterPasswordScreenEntity::Create(
        {views.enterPasswordScreenView,
         root,
         {m.closeSubscreenTrigger, m.closeAllSubscreensTrigger, back, hub.GetCtx().sendEmailCodeEvent}});
  };
  f.signIn = [views](Hub& hub, Root root) -> ScreenPtr {
    const auto& m = hub.GetMembers();
    return UI::SignInScreenEntity::Create(
        {views.signInScreenView,
         root,
         {m.closeSubscreenTrigger, m.closeAllSubscreensTrigger, m.showForgotPasswordScreenTrigger, m.showPrivacyPolicy,
          m.showTerms, hub.GetCtx().signInEvent}});
  };
  // This screen and the reset screen below are given the same resetPasswordEmail member of the
  // hub. That shared value links the two steps, so both factories must keep passing the same
  // object.
  f.forgotPassword = [views](Hub& hub, Root root,
                             std::shared_ptr<Hub::OperationEvent<std::string>> forgot) -> ScreenPtr {
    const auto& m = hub.GetMembers();
    return UI::ForgotPasswordScreenEntity::Create(
        {views.forgotPasswordScreenView,
         root,
         {m.closeSubscreenTrigger, m.showChangePasswordScreenTrigger, m.resetPasswordEmail, forgot}});
  };
  f.resetPassword = [views](Hub& hub, Root root, std::shared_ptr<Hub::OperationEvent<ResetPasswordData>> reset,
                            Hub::Trigger back) -> ScreenPtr {
    const auto& m = hub.GetMembers();
    return UI::ResetPasswordScreenEntity::Create({views.resetPasswordScreenView,
                                                  root,
                                                  {m.closeSubscreenTrigger, m.closeAllSubscreensTrigger, back,
                                                   m.showSignInScreenTrigger, m.resetPasswordEmail, reset}});
  };
  // The state owns the hub and the hub keeps this factory, so a strong capture would close a
  // reference cycle and the state would never be freed.
  std::weak_ptr<ProfileGamingState> weak = state;
  f.profileSettings = [weak](Hub& hub, Root root) -> ScreenPtr {
    auto self = weak.lock();
    // Two checks are needed: lock() fails once the state is freed, while IsDisposed() covers a
    // state that is already shut down but still referenced elsewhere. In both cases no screen
    // opens.
    if (!self || self->IsDisposed()) return nullptr;
    // Unlike in the other factories, c and m are the gaming state's context and members here, and
    // h is the hub's. Account operations and settings come from the state, while help, legal pages
    // and the sign-up screen are opened through the hub.
    const auto& c = self->GetCtx();
    const auto& m = self->GetMembers();
    const auto& h = hub.GetMembers();
    return UI::ProfileSettingsScreensEntity::Create({
        .spritesStorage = c.spritesStorage,
        .contentStorage = c.contentStorage,
        .uiRoot = root,
        .authData = c.authData,
        .profileData = m.profileData,
        .avatarsList = m.avatarsList,
        .playSoundEvent = m.playSoundEvent,
        .callHapticEvent = m.callHapticEvent,
        .changePasswordEvent = m.changePasswordEvent,
        .changeNameEvent = m.changeNameEvent,
        .changeAvatarEvent = m.changeAvatarEvent,
        .deleteProfileEvent = c.removeProfileEvent,
        .signOutTrigger = c.signOutTrigger,
        .showHelp = h.showHelp,
        .showPrivacyPolicy = h.showPrivacyPolicy,
        .showTerms = h.showTerms,
        .showLegal = h.showLegal,
        .showSignUpScreenTrigger = h.showSignUpScreenTrigger,
        .soundsDisabled = m.profileData.soundsDisabled,
        .hapticsDisabled = m.profileData.hapticsDisabled,
        .notificationsDisabled = m.profileData.notificationsDisabled,
        .notificationsSystemPromptShown = m.notificationsSystemPromptShown,
        .promptUserForPushNotifications = m.promptUserForPushNotifications,
    });
  };
  return f;
}

// The hub keeps both in its slots; the members they use are the state's, which outlives it.
void AddActivityScreens(const ProfileGamingState::Members& m, const std::shared_ptr<const ContentStorage>& views,
                        UI::ApplicationScreensEntity::ScreenFactories& screens) {
  // The factories run long after this function returns, so they capture copies of the shared
  // pointers and not the reference m. Each copy points to the same property or event, so a screen
  // opened later sees the current values. The views are looked up in the storage at each opening,
  // so the storage must not be null.
  screens.lastActivities = [views, disabled = m.profileData.notificationsDisabled,
                            promptShown = m.notificationsSystemPromptShown, prompt = m.promptUserForPushNotifications,
                            history = m.profileData.historyActivities](UI::ApplicationScreensEntity& hub,
                                                                       Engine::GameObjectHandle root) {
    // These two commands belong to the hub. Its showTournamentParticipationResultScreenCommand is
    // a different object from the state's member of the same name, which the hub receives as its
    // "first time" command.
    const auto& own = hub.GetMembers();
    return UI::ApplicationScreensEntity::ScreenPtr(UI::LastActivitiesScreenEntity::Create({
        .viewAsset = views->UIViews().lastActivityScreenView,
        .uiRoot = root,
        .notificationsDisabled = disabled,
        .notificationsSystemPromptShown = promptShown,
        .promptUserForPushNotifications = prompt,
        .historyActivities = history,
        .showTournamentResultScreen = own.showTournamentParticipationResultScreenCommand,
        .showLeaderboardScreen = own.showLeaderboardScreenCommand,
    }));
  };
  // The activitiesResultScreenActive property is shared by three users: this screen, the hub's
  // context and ActivitiesPm. Giving any of them a property of its own would leave the others with
  // a stale answer to whether the screen is open.
  screens.activitiesResult = [views, active = m.activitiesResultScreenActive](
                                 UI::ApplicationScreensEntity&, Engine::GameObjectHandle root,
                                 const UI::ApplicationScreensEntity::Activities& activities) {
    return UI::ApplicationScreensEntity::ScreenPtr(UI::ActivitiesResultScreenEntity::Create({
        .viewAsset = views->UIViews().activitiesResultScreenView,
        .uiRoot = root,
        .activities = activities,
        .activitiesResultScreenActive = active,
    }));
  };
}

}  // namespace

void ProfileGamingState::PassOver(const std::string& link, const std::string& instead) {
  // The second part is added only when there is something to say. With link "Shop" and instead "no
  // offers" the line ends in "passes over it; no offers"; with an empty instead it stops after
  // "it".
  DEBUG_LOG("ProfileGamingState: " + link + " is not linked yet, start-up passes over it" +
            (instead.empty() ? std::string() : "; " + instead));
}

// Reports on the next frame, as a part that loads would: what the chain builds right after
// the link (the screens after the leaderboards) comes before the next step.
void ProfileGamingState::PassOver(const std::string& link, const Trigger& initialized) {
  PassOver(link);
  // The trigger is captured by value, so it stays alive until the frame comes. The state owns the
  // subscription, so a state disposed before the next frame does not start the following link.
  AddUnsafe(::Rx::Observable::NextFrame()->Subscribe([initialized] { initialized->Notify(); }));
}

// The multipass tournaments: repository, active-tournament selection, entry and game run,
// claims. The entity times its own start-up step before it reports.
void ProfileGamingState::CreateTournamentsEntity(const Trigger& repositoryInitialized) {
  // This link must come after the profile is initialized, because the advertisement service passed
  // below is null until then. The content storage is read without a check and has to exist.
  const auto& profile = _members.profileData;
  // applicationUpdateState serves as the switch for periodic refreshes, so the repository pauses
  // whenever CreateGameEntity sets it to false. Games are requested through startGameEvent, the
  // same event the tutorial receives, and the two completion events are shared with the
  // leaderboards.
  AddUnsafe(Tournaments::MultipassTournamentsEntity::Create({
      .commonConfiguration = _ctx.commonConfiguration,
      .tournamentApiHost = _ctx.contentStorage->Settings().NetworkSettings().TournamentApiHost(),
      .authData = _ctx.authData,
      .tickets = profile.tickets,
      .tokens = profile.tokens,
      .gamesCount = profile.gamesCount,
      .games = profile.games,
      .tournamentPass = profile.tournamentPass,
      .tournaments = profile.tournaments,
      .tournamentsParticipations = profile.tournamentsParticipations,
      .repositoryInitialized = repositoryInitialized,
      .updateRepository = _members.updateTournaments,
      .updateRepositoryOverTime = _ctx.applicationUpdateState,
      .repositoryUpdated = _members.tournamentsRepositoryUpdated,
      .tournamentGameCompleteWithScoreEvent = _members.tournamentGameCompleteWithScoreEvent,
      .tournamentGameCompleteWithMedalsRewardEvent = _members.tournamentGameCompleteWithMedalsRewardEvent,
      .startNewTournamentParticipationCommand = _members.startNewTournamentParticipationCommand,
      .startGameEvent = _members.startGameEvent,
      .showTournamentParticipationResultScreenCommand = _members.showTournamentParticipationResultScreenCommand,
      .tryToShowActivitiesResult = _members.tryToShowActivitiesResult,
      .showShopScreenCommand = _members.showShopScreenCommand,
      .showGameNotConnectionScreenEvent = _members.showGameNotConnectionScreenEvent,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .setLoadingScreenType = _ctx.setLoadingScreenType,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .tutorialStep = profile.tutorialStep,
      .completeTutorialStep = _members.completeTutorialStepTrigger,
      .lastStepFinishDateTime = _ctx.lastStepFinishDateTime,
      .startLoadingDateTime = _ctx.startLoadingDateTime,
      .combinedTournament = profile.combinedTournament,
      .gameFinishTrigger = _members.gameFinishTrigger,
      .tournamentAbGroupConfig = _members.tournamentAbGroupConfig,
      .adsAbGroupConfig = _members.adsAbGroupConfig,
      .advertisement = _members.advertisement,
      .analytics = _ctx.analytics,
  }));
}

void ProfileGamingState::OnTournamentsInitialized() {
  auto leaderboardsInitialized = AddUnsafe(std::make_shared<FRx::ReactiveTrigger>());
  // The subscription is in place before the leaderboards are built, so their report cannot be
  // missed. One shot matters: a second report would otherwise build the activities and the
  // tutorial again and add another focus listener.
  AddUnsafe(leaderboardsInitialized->SubscribeOneShot([this] { OnLeaderboardsInitialized(); }));
  CreateLeaderboardsEntity(leaderboardsInitialized);
  // The hub is made at once, without waiting for the leaderboards to load.
  // OnLeaderboardsInitialized expects it to exist, so the leaderboards must report only after this
  // method has returned, not from inside their own creation.
  CreateApplicationScreenEntity();
}

void ProfileGamingState::CreateLeaderboardsEntity(const Trigger& repositoryInitialized) {
  const auto& profile = _members.profileData;
  // The leaderboards use the tournament API host as well. The score and medal events are the same
  // objects the tournaments entity received, so a result raised there reaches the leaderboards
  // without either entity knowing the other. Periodic updates follow applicationUpdateState and
  // therefore stop during a game.
  AddUnsafe(Leaderboards::LeaderboardsEntity::Create({
      .apiHost = _ctx.contentStorage->Settings().NetworkSettings().TournamentApiHost(),
      .authData = _ctx.authData,
      .playerName = profile.name,
      .playerAvatarImage = profile.avatarImage,
      .tickets = profile.tickets,
      .tokens = profile.tokens,
      .leaderboards = profile.leaderboardParticipations,
      .leaderboardActivities = profile.leaderboardActivities,
      .activeGameScoreLeaderboard = profile.activeGameScoreLeaderboard,
      .activeMedalsLeaderboard = profile.activeMedalsLeaderboard,
      .repositoryInitialized = repositoryInitialized,
      .updateRepository = _members.updateLeaderboards,
      .updateOverTime = _ctx.applicationUpdateState,
      .repositoryUpdated = _members.leaderboardsRepositoryUpdated,
      .updateLeaderboardPlacementsCommand = _members.updateLeaderboardPlacementsCommand,
      .updateGameScoreParticipationsAfterGame = _members.tournamentGameCompleteWithScoreEvent,
      .updateMedalsParticipationsAfterGame = _members.tournamentGameCompleteWithMedalsRewardEvent,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .analytics = _ctx.analytics,
      .lastStepFinishDateTime = _ctx.lastStepFinishDateTime,
      .startLoadingDateTime = _ctx.startLoadingDateTime,
  }));
}

void ProfileGamingState::CreateApplicationScreenEntity() {
  const auto& m = _members;
  UI::ApplicationScreensEntity::Ctx hub;
  hub.spritesStorage = _ctx.spritesStorage;
  hub.contentStorage = _ctx.contentStorage;
  hub.uiRoot = _ctx.uiRoot;
  hub.startupSettings = _ctx.startupSettings;
  hub.profileData = m.profileData;
  hub.commonConfiguration = _ctx.commonConfiguration;
  // The flag that allows refreshes also drives the display state of the hub's screens.
  // CreateGameEntity sets it to false for a game, and the game's result sets it back to true.
  hub.applicationScreensDisplayState = _ctx.applicationUpdateState;
  hub.signInEvent = _ctx.signInEvent;
  hub.signUpEvent = m.signUpEvent;
  hub.sendEmailCodeEvent = m.sendEmailCodeEvent;
  hub.forgotPasswordEvent = m.forgotPasswordEvent;
  hub.resetPasswordEvent = m.resetPasswordEvent;
  hub.activeTournament = m.profileData.combinedTournament;
  hub.playTournamentGameCommand = m.startNewTournamentParticipationCommand;
  // The state's command takes a different name in the hub, because the hub has a member of its own
  // called showTournamentParticipationResultScreenCommand, used by the last activities screen.
  hub.showTournamentParticipationResultScreenFirstTimeCommand = m.showTournamentParticipationResultScreenCommand;
  hub.showActivitiesResultScreenCommand = m.showActivitiesResultScreenCommand;
  hub.showNotificationsScreenCommand = m.showNotificationsScreenCommand;
  hub.showGameNotConnectionScreenEvent = m.showGameNotConnectionScreenEvent;
  // A short balance opens the no-money pop-up, whose button leads to the bank.
  hub.showNoMoneyScreenCommand = m.showShopScreenCommand;
  hub.tournamentsRepositoryUpdated = m.tournamentsRepositoryUpdated;
  hub.multipleAdsShowScreenData = m.multipleAdsShowScreenData;
  hub.showMultipleAdsShowScreenCommand = m.showMultipleAdsShowScreenCommand;
  hub.closeMultipleAdsShowScreenCommand = m.closeMultipleAdsShowScreenCommand;
  hub.manuallyCloseMultipleAdsShowScreenCommand = m.manuallyCloseMultipleAdsShowScreenCommand;
  hub.showNoAdsScreenCommand = m.showNoAdsScreenCommand;
  hub.showNoAdsScreenWithRetryEvent = m.showNoAdsScreenWithRetryEvent;
  hub.showWarningAdsScreenWithRetryEvent = m.showWarningAdsScreenWithRetryEvent;
  hub.showActivityDetailsEvent = m.showActivityDetailsEvent;
  hub.updateLeaderboardPlacementsCommand = m.updateLeaderboardPlacementsCommand;
  hub.activitiesResultScreenActive = m.activitiesResultScreenActive;
  hub.tryShowStartThirdRealTournamentScreen = m.tryShowStartThirdRealTournamentScreenTrigger;
  hub.showSystemNotificationPopUp = m.showSystemNotificationPopUp;
  hub.analytics = _ctx.analytics;
  hub.lastStepFinishDateTime = _ctx.lastStepFinishDateTime;
  hub.startLoadingDateTime = _ctx.startLoadingDateTime;
  hub.localKeyValueStorage = _ctx.localKeyValueStorage;
  hub.remoteKeyValueStorage = m.remoteKeyValueStorage;
  hub.checkLocationWithCallbackEvent = m.checkLocationWithCallbackEvent;
  // This assignment replaces the whole factory table, so it has to come before the two calls that
  // add to it; run later, it would drop their screens. Weak().lock() yields the state only while a
  // shared pointer holds it, and the result is used unchecked, so this method cannot run from the
  // constructor.
  hub.screens = AccountScreenFactories(Weak().lock());
  AddScreenFactories(hub.screens);
  AddActivityScreens(m, _ctx.contentStorage, hub.screens);
  // The state owns the hub through AddUnsafe, and applicationScreens is a second reference that
  // ApplicationScreens() hands out. The local context is moved from here and must not be read
  // afterwards.
  applicationScreens = AddUnsafe(UI::ApplicationScreensEntity::Create(std::move(hub)));
}

void ProfileGamingState::OnLeaderboardsInitialized() {
  // ActivitiesPm has to exist before tryToShowActivitiesResult is raised below, since it is the
  // part that receives that trigger and holds the command that opens the result screen in the hub.
  CreateActivitiesPm();
  TryCreateTutorialEntity();
  // Focus is followed only from this point, so an application that loses and regains focus during
  // start-up does not begin another location check in the middle of the chain.
  SubscribeApplicationFocus();
  _members.tryToShowActivitiesResult->Notify();
  _ctx.hideLoadingScreen->Notify();
  // Both against the same last step.
  Analytics::StartupTiming::Step(*_ctx.analytics, "loading_screen_closed", AnalyticEventType::SYSTEM,
                                 *_ctx.lastStepFinishDateTime, _ctx.startLoadingDateTime, false);
  Analytics::StartupTiming::Step(*_ctx.analytics, "startup_initialize_finished", AnalyticEventType::SYSTEM,
                                 *_ctx.lastStepFinishDateTime, _ctx.startLoadingDateTime, false);
}

void ProfileGamingState::CreateActivitiesPm() {
  const auto& m = _members;
  const auto& profile = m.profileData;
  // The path for new results runs through this part: tryToShowActivitiesResult comes in,
  // showActivitiesResultScreenCommand goes out, and the hub holds the same command to open the
  // screen. The history screen works alike through showNotificationsScreenCommand. UserId() makes
  // a new property on each call, owned by the state, which is empty while nobody is signed in.
  AddUnsafe(Activities::ActivitiesPm::Create({
      .userId = UserId(),
      .tournamentParticipations = profile.tournamentsParticipations,
      .leaderboardParticipations = profile.leaderboardParticipations,
      .tournamentParticipationActivities = profile.tournamentParticipationActivities,
      .leaderboardActivities = profile.leaderboardActivities,
      .historyActivities = profile.historyActivities,
      .newActivitiesCount = profile.newActivitiesCount,
      .showActivityDetailsEvent = m.showActivityDetailsEvent,
      .showActivitiesHistoryScreenCommand = m.showNotificationsScreenCommand,
      .tryToShowActivitiesResult = m.tryToShowActivitiesResult,
      .showActivitiesResultScreenCommand = m.showActivitiesResultScreenCommand,
      .tournamentsRepositoryUpdated = m.tournamentsRepositoryUpdated,
      .leaderboardsRepositoryUpdated = m.leaderboardsRepositoryUpdated,
      .activitiesResultScreenActive = m.activitiesResultScreenActive,
  }));
}

// A player who finished the tutorial gets none.
void ProfileGamingState::TryCreateTutorialEntity() {
  // The step is looked at once, at this point in start-up. Any value other than COMPLETED builds
  // the entity, which then stays with the state even after the player completes the last step.
  if (_members.profileData.tutorialStep->Value() == Data::TutorialStep::COMPLETED) return;
  const auto& m = _members;
  const auto& profile = m.profileData;
  AddUnsafe(Tutorial::TutorialEntity::Create({
      .spritesStorage = _ctx.spritesStorage,
      .contentStorage = _ctx.contentStorage,
      .uiRoot = _ctx.uiRoot,
      .avatarsList = m.avatarsList,
      .profileData = profile,
      .authData = _ctx.authData,
      .changeNameEvent = m.changeNameEvent,
      .changeAvatarEvent = m.changeAvatarEvent,
      .games = profile.games,
      .activeTournament = profile.combinedTournament,
      .playTournamentGameCommand = m.startNewTournamentParticipationCommand,
      .startGameEvent = m.startGameEvent,
      .gamesCount = profile.gamesCount,
      .setLoadingScreenType = _ctx.setLoadingScreenType,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .showGameNotConnectionScreenEvent = m.showGameNotConnectionScreenEvent,
      .completeStep = m.completeTutorialStepTrigger,
      .gameFinishTrigger = m.gameFinishTrigger,
      .updateLeaderboards = m.updateLeaderboards,
      .remoteKeyValueStorage = m.remoteKeyValueStorage,
      .analytics = _ctx.analytics,
  }));
}

// The previous host goes first (its request ends); only the current host's result lets the
// refreshes run again, so an older host's end never re-enables them under a newer game or
// after the state (an outdated version, a sign-out) disposed it.
void ProfileGamingState::CreateGameEntity(const std::shared_ptr<Games::GameExecutionContext>& request) {
  // This check comes before anything is changed, so a request without a context neither ends the
  // running game nor switches the refreshes off.
  if (!request) {
    Debug::LogError("ProfileGamingState: a game request without its context is ignored");
    return;
  }
  // The member is emptied before the old host is disposed. If disposal completes the old request
  // and its continuation runs immediately, the continuation finds that the host is no longer the
  // current one and leaves the refreshes alone.
  if (auto previous = std::exchange(gameEntity, nullptr)) {
    previous->Dispose();
    // Its exit may be what is running us: released at the end of the frame.
    Engine::ReleaseAtEndOfFrame(std::move(previous));
  }
  // Refreshes go off before the continuation is registered below. If the request were already
  // complete, the continuation could run at once and set true; setting false after that would
  // leave the refreshes off with nothing to turn them on again.
  _ctx.applicationUpdateState->SetValue(false);
  const auto& profile = _members.profileData;
  gameEntity = Games::GameEntity::Create({
      .contentStorage = _ctx.contentStorage,
      .uiRoot = _ctx.uiRoot,
      .gameExecutionContext = request,
      .levelLoadingStarted = _ctx.showLoadingScreen,
      .levelLoadingFinished = _ctx.hideLoadingScreen,
      .callHaptic = _members.callHapticEvent,
      .playSound = _members.playSoundEvent,
      .stopSound = _members.stopSoundEvent,
      .stopAllSounds = _members.stopAllSounds,
      .soundsDisabled = profile.soundsDisabled,
      .hapticsDisabled = profile.hapticsDisabled,
      .tutorialStep = profile.tutorialStep,
      .analytics = _ctx.analytics,
  });
  // The request can outlive both the state and the host, so the continuation keeps neither alive.
  // It compares against gameEntity, which is why the new host must be stored there first.
  std::weak_ptr<ProfileGamingState> weak = Weak();
  std::weak_ptr<Games::GameEntity> host = gameEntity;
  request->GetTask().OnCompleted(Framework::Async::Continuation(std::function<void()>([weak, host] {
    auto self = weak.lock();
    auto current = host.lock();
    // Suppose game A is running and B is requested. A is disposed, the flag becomes false and
    // gameEntity holds B. A's late continuation stops at this line and the flag stays false. When
    // B's result arrives, the host matches and the flag becomes true. B then stays in gameEntity
    // until the next request or disposal.
    if (!self || self->IsDisposed() || !current || current->IsDisposed() || self->gameEntity != current) return;
    self->_ctx.applicationUpdateState->SetValue(true);
  })));
}

void ProfileGamingState::SubscribeApplicationFocus() {
  // Each call registers another listener, and every listener would start its own check, so this
  // method must run once per state. OnLeaderboardsInitialized, reached through a one-shot
  // subscription, is its caller.
  const auto listener = Engine::Application::OnFocus([this](bool focus) { OnApplicationFocusStateChanged(focus); });
  // Removed with the state, so `this` outlives the listener.
  AddUnsafe(::Rx::Disposable::Create([listener] { Engine::Application::RemoveOnFocus(listener); }));
}

// During a game (or behind the update screen) the check waits until the refreshes may run
// again; several returns meanwhile make one check.
void ProfileGamingState::OnApplicationFocusStateChanged(bool focus) {
  // Losing focus needs no check. The disposal test covers a focus change that arrives while the
  // state is shutting down.
  if (!focus || IsDisposed()) return;
  if (_ctx.applicationUpdateState->Value()) {
    CheckLocationOnFocus();
    return;
  }
  // A newer return replaces the one still waiting. With three returns during one game, the first
  // two subscriptions are disposed and only the third is left, so the end of the game starts a
  // single check.
  if (auto pending = std::exchange(applicationUpdateEnabledSubscribtion, nullptr)) pending->Dispose();
  // Where ignores false values, so the check cannot start while the game is still on, and Take(1)
  // ends the subscription at the first true. Without Take, the end of every later game would start
  // a check too.
  applicationUpdateEnabledSubscribtion =
      _ctx.applicationUpdateState->Where([](const bool& on) { return on; })->Take(1)->Subscribe([this](const bool&) {
        CheckLocationOnFocus();
      });
}

void ProfileGamingState::CheckLocationOnFocus() {
  // No callback is passed, so this state does not act on the answer here; what follows is decided
  // by whoever handles the event. The source string marks the check as caused by focus.
  _members.checkLocationWithCallbackEvent->Notify(
      {.source = APPLICATION_FOCUSED_SOURCE, .type = LocationCheckType::BY_IP, .isHardCheck = true}, nullptr);
}

}  // namespace Vornek::Quintar
