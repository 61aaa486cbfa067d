// The screen hub: the one object that opens, keeps and closes the signed-in player's
// screens. The gaming state builds it once and owns it. It makes three layers on the UI root
// (the main screens, hidden while applicationScreensDisplayState is false; the account
// stack; the waiting overlay over both), the permanent screens (waiting overlay, main menu,
// third-game tutorial, game-not-connected), and on each show command the screen that belongs to it, kept in
// one of three ways: in a slot (a new one replaces the old), as an owned pop-up (several
// may be open; each closes itself), or on the sub-screen stack of the account screens
// (closeSubscreenTrigger pops the top one). It never calls a Pm: it raises the events and
// commands it was given. A screen asked for twice in one frame opens once, and a second
// close in the frame of a close does nothing (a double tap).
//
// Screens whose entities are not built yet are opened through `Ctx::screens`: each factory
// gets the hub (its members are what it hands to the screen), the root to open under and
// the request's payload; an empty factory opens nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/monetisation/ads/MultipleAdsWatchData.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/api/ProfileRequestData.h"
#include "app/profile/authentication/LoginData.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/data/OperationState.h"
#include "app/profile/data/ProfileData.h"
#include "app/profile/data/RewardData.h"
#include "app/profile/data/ShowScreenCtx.h"
#include "app/profile/location/LocationCheckData.h"
#include "app/profile/settings/ContentStorage.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/hub/GameNotConnectionScreenEntity.h"
#include "app/ui/hub/WaitingScreenEntity.h"
#include "app/ui/menu/MainMenuScreenEntity.h"
#include "app/ui/tournaments/StartTournamentGameContext.h"
#include "app/ui/tournaments/TournamentThirdGameTutorialEntity.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/startup/StartupSettings.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ApplicationScreensEntity : public Framework::BaseDisposable {
 public:
  using StateCallback = std::function<void(OperationState)>;
  template <class T>
  using OperationEvent = Framework::Rx::ReactiveEvent<T, StateCallback>;
  template <class T>
  using Command = std::shared_ptr<::Rx::ReactiveCommand<T>>;
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  using ScreenPtr = std::shared_ptr<Framework::BaseDisposable>;
  using Participation = Data::ProfileData::ParticipationPtr;
  using LeaderboardParticipation = Data::ProfileData::LeaderboardParticipationPtr;
  using Activities = std::vector<Data::ProfileData::ActivityPtr>;
  using Rewards = std::vector<Data::PlacementsRewardData>;
  using PlayTournamentGameData = Tournaments::PlayMultipassTournamentGameDataPtr;
  using AdsPopupCallback = std::function<void(Advertisements::AdsPopupScreenResult)>;

  static constexpr const char* EMAIL_ENTERED = "EMAIL_ENTERED";
  static constexpr const char* RESET_PASSWORD_EMAIL_ENTERED = "RESET_PASSWORD_EMAIL_ENTERED";
  static constexpr const char* RESET_PASSWORD_EMAIL = "RESET_PASSWORD_EMAIL";
  static constexpr const char* MAIN_SCREEN_LOADED_STEP = "main_screen_loaded";
  static constexpr const char* WITHDRAW_LOCATION_SOURCE = "open_withdraw_screen";

  // The screens other areas build; each returns the screen's entity (null: nothing opened).
  struct ScreenFactories {
    template <class... Args>
    using Factory = std::function<ScreenPtr(ApplicationScreensEntity& hub, Engine::GameObjectHandle root, Args...)>;

    // Slots.
    Factory<Participation, bool /*winPopupAllowed*/> participationResult;
    Factory<LeaderboardParticipation> leaderboard;
    Factory<> lastActivities;
    Factory<const Activities&> activitiesResult;
    // Owned pop-ups.
    Factory<const Rewards&> tournamentRewards;
    Factory<const Rewards&> leagueRewards;
    Factory<> profileSettings;
    Factory<const UI::ShowScreenCtx&> bank;
    Factory<> withdraw;
    Factory<const UI::ShowScreenCtx&> noMoney;
    Factory<> noAds;
    Factory<> multipleAds;  // its data and close commands are the hub's Ctx's
    Factory<AdsPopupCallback> noAdsTryAgain;
    Factory<AdsPopupCallback> adsWarning;
    // The account stack, with the hub-local event or back trigger each gets.
    Factory<std::shared_ptr<OperationEvent<std::string>> /*signUpEvent*/> signUp;
    Factory<Trigger /*back: showSignUpScreenTrigger*/> enterPassword;
    Factory<> signIn;
    Factory<std::shared_ptr<OperationEvent<std::string>> /*forgotPasswordEvent*/> forgotPassword;
    Factory<std::shared_ptr<OperationEvent<ResetPasswordData>> /*sendEmailCodeEvent*/,
            Trigger /*back: showForgotPasswordScreenTrigger*/>
        resetPassword;
  };

  struct Ctx {
    // Assets and roots.
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    std::shared_ptr<const ContentStorage> contentStorage;
    Engine::GameObjectHandle uiRoot;
    // Profile and configuration.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::StartupSettings>> startupSettings;
    Data::ProfileData profileData;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> applicationScreensDisplayState;
    // Account operations.
    std::shared_ptr<OperationEvent<Authentication::LoginData>> signInEvent;
    std::shared_ptr<OperationEvent<std::string>> signUpEvent;  // e-mail
    std::shared_ptr<OperationEvent<SendEmailCodeData>> sendEmailCodeEvent;
    std::shared_ptr<OperationEvent<std::string>> forgotPasswordEvent;  // e-mail
    std::shared_ptr<OperationEvent<ResetPasswordData>> resetPasswordEvent;
    // Tournaments.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::ProfileData::TournamentPtr>> activeTournament;
    Command<PlayTournamentGameData> playTournamentGameCommand;
    std::shared_ptr<::Rx::ReactiveProperty<PlayTournamentGameData>> lastPlayTournamentData;  // not read by the hub
    Command<Participation> showTournamentParticipationResultScreenFirstTimeCommand;
    Command<Activities> showActivitiesResultScreenCommand;
    Command<::Rx::Unit> showNotificationsScreenCommand;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::function<void()>>> showGameNotConnectionScreenEvent;
    Command<UI::ShowScreenCtx> showNoMoneyScreenCommand;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> tournamentsRepositoryUpdated;
    // Ads.
    std::shared_ptr<::Rx::ReactiveProperty<Advertisements::MultipleAdsShowScreenData>> multipleAdsShowScreenData;
    Command<::Rx::Unit> showMultipleAdsShowScreenCommand;
    Command<::Rx::Unit> closeMultipleAdsShowScreenCommand;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> manuallyCloseMultipleAdsShowScreenCommand;
    Command<::Rx::Unit> showNoAdsScreenCommand;
    // Each request's callback is handed to its pop-up, which answers it.
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<AdsPopupCallback>> showNoAdsScreenWithRetryEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<AdsPopupCallback>> showWarningAdsScreenWithRetryEvent;
    // Activities and leagues.
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::string>> showActivityDetailsEvent;  // participation id
    Command<LeaderboardParticipation> updateLeaderboardPlacementsCommand;
    // Tutorial and flags (the hub hands them to the result screens).
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> activitiesResultScreenActive;
    Trigger tryShowStartThirdRealTournamentScreen;
    Trigger showSystemNotificationPopUp;
    // Services.
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    std::shared_ptr<::Rx::ReactiveProperty<Framework::DateTime>> lastStepFinishDateTime;
    Framework::DateTime startLoadingDateTime{};
    std::shared_ptr<IKeyValueStorage> localKeyValueStorage;
    std::shared_ptr<IKeyValueStorage> remoteKeyValueStorage;
    std::shared_ptr<Location::CheckLocationWithCallbackEvent> checkLocationWithCallbackEvent;

    ScreenFactories screens;
  };

  // What the hub makes and owns, in creation order; handed to the screens it opens.
  struct Members {
    Command<Participation> showTournamentParticipationResultScreenCommand;
    Command<LeaderboardParticipation> showLeaderboardScreenCommand;
    Command<Rewards> showTournamentRewardsScreenCommand;
    Command<Rewards> showLeaderboardRewardsScreenCommand;
    Command<::Rx::Unit> showProfileSettingsScreenCommand;
    Command<UI::ShowScreenCtx> showBankScreenCommand;
    Trigger showWithdrawScreenEvent;
    Trigger showWaitingScreen;
    Trigger hideWaitingScreen;
    Trigger closeSubscreenTrigger;
    Trigger closeAllSubscreensTrigger;
    Trigger showSignInScreenTrigger;
    Trigger showSignUpScreenTrigger;
    Trigger showForgotPasswordScreenTrigger;
    Trigger showEnterPasswordScreenTrigger;
    Trigger showChangePasswordScreenTrigger;
    // The entry option the play-again buttons replay (the tournament tab records it), and
    // the command that replays it under a new context source.
    std::shared_ptr<::Rx::ReactiveProperty<PlayTournamentGameData>> lastPlayTournamentGameData;
    Command<StartTournamentGameContext> playLastTournamentGameCommand;
    Trigger showHelp;
    Trigger showPrivacyPolicy;
    Trigger showTerms;
    Trigger showLegal;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> resetPasswordEmail;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> tournamentParticipationResultScreenActive;
  };

  static std::shared_ptr<ApplicationScreensEntity> Create(Ctx ctx);

  const Ctx& GetCtx() const { return _ctx; }
  const Members& GetMembers() const { return _members; }
  Engine::GameObjectHandle MainScreensRoot() const { return _mainScreensRoot; }
  Engine::GameObjectHandle SubscreensRoot() const { return _subscreensRoot; }
  Engine::GameObjectHandle WaitingScreenRoot() const { return _waitingScreenRoot; }
  const std::shared_ptr<MainMenuScreenEntity>& MainMenu() const { return _mainMenu; }
  const std::shared_ptr<WaitingScreenEntity>& WaitingScreen() const { return _waitingScreen; }
  const std::shared_ptr<TournamentThirdGameTutorialEntity>& ThirdGameTutorial() const { return _thirdGameTutorial; }
  // The open sub-screens, bottom first.
  const std::vector<ScreenPtr>& Subscreens() const { return subscreens; }

 protected:
  void OnDispose() override;

 private:
  enum class ScreenKind : uint8_t {
    ParticipationResult,
    Leaderboard,
    LastActivities,
    ActivitiesResult,
    TournamentRewards,
    LeagueRewards,
    ProfileSettings,
    Bank,
    Withdraw,
    NoMoney,
    NoAds,
    MultipleAds,
    SignUp,
    EnterPassword,
    SignIn,
    ForgotPassword,
    ResetPassword,
  };

  explicit ApplicationScreensEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void CreateMembers();
  void CreateRoots();
  void CreatePermanentScreens();
  void Subscribe();

  // The three ways a screen lives; `open` builds it (null: nothing opened).
  void OpenInSlot(ScreenPtr& slot, ScreenKind kind, const void* payload, const std::function<ScreenPtr()>& open);
  void OpenPopup(ScreenKind kind, const std::function<ScreenPtr()>& open);
  // A request that carries its caller's callback: every one opens (they are not taps), and
  // one whose pop-up is not built is answered EXIT, so its caller never waits for nothing.
  void OpenAdsPopup(const ScreenFactories::Factory<AdsPopupCallback>& factory, const AdsPopupCallback& callback,
                    const char* what);
  void PushSubscreen(ScreenKind kind, const std::function<ScreenPtr()>& open);
  void CloseSubscreen();
  void CloseAllSubscreens();
  // False for a second request of the same screen (and payload) in one frame.
  bool FirstRequestThisFrame(ScreenKind kind, const void* payload = nullptr);

  void PlayLastTournamentGame(const StartTournamentGameContext& context);
  void ShowParticipationResult(const Participation& participation, bool winPopupAllowed);
  void ShowLeaderboard(const LeaderboardParticipation& participation);
  void ShowWithdraw();
  void ShowSignUp();
  void ShowEnterPassword();
  void ShowForgotPassword();
  void ShowResetPassword();
  void OpenLink(const std::string& url, const char* what);

  // A hub-local event or trigger: made anew per screen, owned by the hub.
  template <class T>
  std::shared_ptr<T> Local() {
    return AddUnsafe(std::make_shared<T>());
  }

  Ctx _ctx;
  Members _members;
  std::vector<ScreenPtr> subscreens;  // not children: the stack disposes them
  Engine::GameObjectHandle _mainScreensRoot;
  Engine::GameObjectHandle _subscreensRoot;
  Engine::GameObjectHandle _waitingScreenRoot;
  ScreenPtr leaderboardScreen;
  ScreenPtr tournamentParticipationResultScreen;
  ScreenPtr lastActivitiesScreen;
  ScreenPtr activitiesResultScreen;
  std::shared_ptr<WaitingScreenEntity> _waitingScreen;
  std::shared_ptr<MainMenuScreenEntity> _mainMenu;
  std::shared_ptr<TournamentThirdGameTutorialEntity> _thirdGameTutorial;
  std::shared_ptr<GameNotConnectionScreenEntity> _gameNotConnectionScreen;
  // Requests of this frame (kind and payload), and the frame of the last close.
  std::vector<std::pair<ScreenKind, const void*>> _requestsThisFrame;
  static constexpr uint64_t NO_FRAME = UINT64_MAX;
  uint64_t _requestsFrame = NO_FRAME;
  uint64_t _lastCloseFrame = NO_FRAME;
};

}  // namespace Vornek::Quintar::UI
