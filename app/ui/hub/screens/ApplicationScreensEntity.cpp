/*
 * Acts as the switchboard of the application's screens: it builds the roots and the permanent
 * screens, then opens every other screen when a command or trigger asks for it. Screens are made
 * by the factories in the context and live in one of three ways: in a slot that holds one screen
 * at a time, as a pop-up handed to the hub, or on the subscreen stack used by the account flow.
 * Requests pass a per-frame filter that drops repeats, except the ads pop-ups, which carry a
 * callback to answer. Create runs the setup steps in a fixed order, since each uses what the
 * earlier ones made.
 */
#include "app/ui/hub/screens/ApplicationScreensEntity.h"

#include <algorithm>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/monetisation/analytics/StartupTiming.h"
#include "app/ui/hub/ExternalUrl.h"
#include "engine/Time.h"
#include "framework/core/Debug.h"
#include "framework/ui/extensions/RectTransformExtensions.h"

namespace Vornek::Quintar::UI {

namespace {

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

// Used inside a comma expression, so a screen without a factory is logged and the expression still
// yields a null screen for the open helpers.
void NotBuiltYet(const char* screen) {
  DEBUG_LOG(std::string("ApplicationScreensEntity: the ") + screen + " screen is not built yet, nothing opens");
}

}  // namespace

std::shared_ptr<ApplicationScreensEntity> ApplicationScreensEntity::Create(Ctx ctx) {
  auto hub = std::shared_ptr<ApplicationScreensEntity>(new ApplicationScreensEntity(std::move(ctx)));
  // Members come first because the permanent screens receive copies of these pointers and
  // Subscribe dereferences them; the roots come before the screens that are placed under them.
  hub->CreateMembers();
  hub->CreateRoots();
  hub->CreatePermanentScreens();
  hub->Subscribe();
  auto& c = hub->_ctx;
  // Toggles the main root alone, so the account stack and the waiting overlay keep their own
  // state.
  if (c.applicationScreensDisplayState)
    hub->AddUnsafe(c.applicationScreensDisplayState->Subscribe([raw = hub.get()](const bool& shown) {
      if (auto* root = raw->_mainScreensRoot.Get()) root->SetActive(shown);
    }));
  // Reported after the permanent screens are built and subscribed, so the step covers that work
  // too.
  if (c.analytics && c.lastStepFinishDateTime)
    Analytics::StartupTiming::Step(*c.analytics, MAIN_SCREEN_LOADED_STEP, Analytics::AnalyticEventType::USER,
                                   *c.lastStepFinishDateTime, c.startLoadingDateTime, /*moveLastStep=*/false);
  return hub;
}

// Makes the commands and events that the hub's screens share. Subscribe uses them without null
// checks, so a member it listens to must be created here.
void ApplicationScreensEntity::CreateMembers() {
  auto& m = _members;
  m.showTournamentParticipationResultScreenCommand = AddUnsafe(Make<::Rx::ReactiveCommand<Participation>>());
  m.showLeaderboardScreenCommand = AddUnsafe(Make<::Rx::ReactiveCommand<LeaderboardParticipation>>());
  m.showTournamentRewardsScreenCommand = AddUnsafe(Make<::Rx::ReactiveCommand<Rewards>>());
  m.showLeaderboardRewardsScreenCommand = AddUnsafe(Make<::Rx::ReactiveCommand<Rewards>>());
  m.showProfileSettingsScreenCommand = AddUnsafe(Make<::Rx::ReactiveCommand<>>());
  m.showBankScreenCommand = AddUnsafe(Make<::Rx::ReactiveCommand<UI::ShowScreenCtx>>());
  // Walks over the addresses of the members, giving each its own new trigger; a trigger added to
  // the members needs an entry here or in the list below.
  for (Trigger* trigger :
       {&m.showWithdrawScreenEvent, &m.showWaitingScreen, &m.hideWaitingScreen, &m.closeSubscreenTrigger,
        &m.closeAllSubscreensTrigger, &m.showSignInScreenTrigger, &m.showSignUpScreenTrigger,
        &m.showForgotPasswordScreenTrigger, &m.showEnterPasswordScreenTrigger, &m.showChangePasswordScreenTrigger})
    *trigger = Local<Framework::Rx::ReactiveTrigger>();
  m.lastPlayTournamentGameData = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<PlayTournamentGameData>>());
  m.playLastTournamentGameCommand = AddUnsafe(Make<::Rx::ReactiveCommand<StartTournamentGameContext>>());
  for (Trigger* trigger : {&m.showHelp, &m.showPrivacyPolicy, &m.showTerms, &m.showLegal})
    *trigger = Local<Framework::Rx::ReactiveTrigger>();
  m.resetPasswordEmail = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>(""));
  m.tournamentParticipationResultScreenActive = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
}

void ApplicationScreensEntity::CreateRoots() {
  auto* uiRoot = _ctx.uiRoot.Get();
  // Without a UI root the three root handles stay unset, and Create still carries on with its
  // remaining steps.
  if (!uiRoot) {
    ::Debug::LogError("ApplicationScreensEntity: no UI root, no screen can open");
    return;
  }
  using Framework::Extensions::RectTransformExtensions::CreateSubRoot;
  auto& rootRect = Engine::UI::RectTransform::Of(*uiRoot);
  // The waiting root is the last sibling: the overlay blocks input to every screen of the
  // hub, so it is drawn over all of them, the account stack's included.
  auto& main = CreateSubRoot(rootRect, "MainScreensRoot");
  // Created after the main root, so account subscreens are drawn over the main menu and the
  // pop-ups.
  auto& stack = CreateSubRoot(rootRect, "SubscreensRoot");
  auto& waiting = CreateSubRoot(rootRect, "WaitingScreenRoot");
  _mainScreensRoot = AttachComponent(&main)->gameObject().Handle();
  _subscreensRoot = AttachComponent(&stack)->gameObject().Handle();
  _waitingScreenRoot = AttachComponent(&waiting)->gameObject().Handle();
}

// Builds the screens that exist for the hub's whole life, unlike those Subscribe opens on request.
// They are added to the hub and so go with it.
void ApplicationScreensEntity::CreatePermanentScreens() {
  if (!_ctx.contentStorage) {
    ::Debug::LogError("ApplicationScreensEntity: no content storage, no screen can open");
    return;
  }
  const auto& views = _ctx.contentStorage->UIViews();
  auto& m = _members;
  // Receives the same two triggers that ShowWithdraw notifies around its location check.
  _waitingScreen = AddUnsafe(WaitingScreenEntity::Create(
      {views.waitingScreenView, _waitingScreenRoot, m.showWaitingScreen, m.hideWaitingScreen}));
  // The menu is given commands rather than the hub itself: executing one, such as the leaderboard
  // command, reaches the handler that Subscribe installs. Those taken from the context are shared
  // with code outside the hub, while those from the members are the hub's own.
  _mainMenu = AddUnsafe(MainMenuScreenEntity::Create({
      .spritesStorage = _ctx.spritesStorage,
      .viewAsset = views.mainMenuScreenView,
      .uiRoot = _mainScreensRoot,
      .commonConfiguration = _ctx.commonConfiguration,
      .profileData = _ctx.profileData,
      .activeCombinedTournament = _ctx.profileData.combinedTournament,
      .tournamentActivities = _ctx.profileData.tournamentParticipationActivities,
      .lastPlayTournamentData = m.lastPlayTournamentGameData,
      .playTournamentGameCommand = _ctx.playTournamentGameCommand,
      .showLeaderboardScreenCommand = m.showLeaderboardScreenCommand,
      .showNotificationsScreenCommand = _ctx.showNotificationsScreenCommand,
      .showShopScreenCommand = m.showBankScreenCommand,
      .showProfileSettingsScreenCommand = m.showProfileSettingsScreenCommand,
      .showActivitiesResultScreenCommand = _ctx.showActivitiesResultScreenCommand,
      .activitiesResultScreenActive = _ctx.activitiesResultScreenActive,
      .startupSettings = _ctx.startupSettings,
      .analytics = _ctx.analytics,
      .applicationScreensDisplayState = _ctx.applicationScreensDisplayState,
      .tournamentsRepositoryUpdated = _ctx.tournamentsRepositoryUpdated,
      .showParticipationResultScreenCommand = m.showTournamentParticipationResultScreenCommand,
      .keyValueStorage = _ctx.remoteKeyValueStorage,
  }));
  _thirdGameTutorial = AddUnsafe(TournamentThirdGameTutorialEntity::Create({
      .viewTemplate = views.tournamentEntryOptionsTutorialThirdGameScreenView,
      .uiRoot = _mainScreensRoot,
      .contextSource = TournamentThirdGameTutorialEntity::CONTEXT_SOURCE,
      .gamesCount = _ctx.profileData.gamesCount,
      .tutorialStep = _ctx.profileData.tutorialStep,
      .activeTournament = _ctx.activeTournament,
      .tryShowStartThirdRealTournamentScreen = _ctx.tryShowStartThirdRealTournamentScreen,
      .playTournamentGameCommand = _ctx.playTournamentGameCommand,
      .keyValueStorage = _ctx.remoteKeyValueStorage,
      .analytics = _ctx.analytics,
  }));
  // Sits directly under the UI root, not the main root, so hiding the main screens does not hide
  // it.
  _gameNotConnectionScreen = AddUnsafe(GameNotConnectionScreenEntity::Create(
      {views.gameNotConnectionScreenView, _ctx.uiRoot, _ctx.showGameNotConnectionScreenEvent}));
}

// Connects each request to the helper that suits its screen's lifetime. The handlers hold a raw
// hub pointer and a reference to the factories inside its context, which works because the hub
// owns the subscriptions. A factory is tested when the request arrives, not here.
void ApplicationScreensEntity::Subscribe() {
  auto& m = _members;
  auto& f = _ctx.screens;
  auto* self = this;
  AddUnsafe(m.playLastTournamentGameCommand->Subscribe(
      [self](const StartTournamentGameContext& context) { self->PlayLastTournamentGame(context); }));
  // The reference is bound to a value made by the conditional, which keeps that value alive to the
  // end of this method.
  const auto& links =
      _ctx.contentStorage ? _ctx.contentStorage->Settings().ExternalLinksSettings() : ExternalLinksSettings{};
  const std::pair<Trigger, std::pair<std::string, const char*>> linkTriggers[] = {
      {m.showHelp, {links.helpUrl, "help"}},
      {m.showPrivacyPolicy, {links.privacyPolicyUrl, "privacy policy"}},
      {m.showTerms, {links.termsUrl, "terms"}},
      {m.showLegal, {links.legalUrl, "legal"}}};
  // Each handler copies its address, since the table and the settings value end with this method.
  for (const auto& [trigger, link] : linkTriggers)
    AddUnsafe(trigger->Subscribe([self, url = link.first, what = link.second] { self->OpenLink(url, what); }));

  // Commands that come from the context may be absent and are tested first; those made in
  // CreateMembers need no test.
  if (_ctx.showNoMoneyScreenCommand)
    AddUnsafe(_ctx.showNoMoneyScreenCommand->Subscribe([self, &f](const UI::ShowScreenCtx& screen) {
      self->OpenPopup(ScreenKind::NoMoney, [&] {
        return f.noMoney ? f.noMoney(*self, self->_mainScreensRoot, screen) : (NotBuiltYet("no-money"), nullptr);
      });
    }));
  // A slot screen: a request in a later frame replaces the open one instead of adding a second.
  // The null payload means that the kind alone identifies the request.
  if (_ctx.showNotificationsScreenCommand)
    AddUnsafe(_ctx.showNotificationsScreenCommand->Subscribe([self, &f](const ::Rx::Unit&) {
      self->OpenInSlot(self->lastActivitiesScreen, ScreenKind::LastActivities, nullptr, [&] {
        return f.lastActivities ? f.lastActivities(*self, self->_mainScreensRoot)
                                : (NotBuiltYet("last activities"), nullptr);
      });
    }));
  // The first showing passes true, which permits the win pop-up; the ordinary command below passes
  // false. Both share one slot.
  if (_ctx.showTournamentParticipationResultScreenFirstTimeCommand)
    AddUnsafe(_ctx.showTournamentParticipationResultScreenFirstTimeCommand->Subscribe(
        [self](const Participation& participation) { self->ShowParticipationResult(participation, true); }));
  AddUnsafe(m.showTournamentParticipationResultScreenCommand->Subscribe(
      [self](const Participation& participation) { self->ShowParticipationResult(participation, false); }));
  AddUnsafe(m.showLeaderboardScreenCommand->Subscribe(
      [self](const LeaderboardParticipation& participation) { self->ShowLeaderboard(participation); }));
  AddUnsafe(m.showTournamentRewardsScreenCommand->Subscribe([self, &f](const Rewards& rewards) {
    self->OpenPopup(ScreenKind::TournamentRewards, [&] {
      return f.tournamentRewards ? f.tournamentRewards(*self, self->_mainScreensRoot, rewards)
                                 : (NotBuiltYet("tournament rewards"), nullptr);
    });
  }));
  AddUnsafe(m.showLeaderboardRewardsScreenCommand->Subscribe([self, &f](const Rewards& rewards) {
    self->OpenPopup(ScreenKind::LeagueRewards, [&] {
      return f.leagueRewards ? f.leagueRewards(*self, self->_mainScreensRoot, rewards)
                             : (NotBuiltYet("league rewards"), nullptr);
    });
  }));
  if (_ctx.showActivitiesResultScreenCommand)
    AddUnsafe(_ctx.showActivitiesResultScreenCommand->Subscribe([self, &f](const Activities& activities) {
      self->OpenInSlot(self->activitiesResultScreen, ScreenKind::ActivitiesResult, nullptr, [&] {
        return f.activitiesResult ? f.activitiesResult(*self, self->_mainScreensRoot, activities)
                                  : (NotBuiltYet("activities result"), nullptr);
      });
    }));
  AddUnsafe(m.showProfileSettingsScreenCommand->Subscribe([self, &f](const ::Rx::Unit&) {
    self->OpenPopup(ScreenKind::ProfileSettings, [&] {
      return f.profileSettings ? f.profileSettings(*self, self->_mainScreensRoot)
                               : (NotBuiltYet("profile settings"), nullptr);
    });
  }));
  AddUnsafe(m.showWithdrawScreenEvent->Subscribe([self] { self->ShowWithdraw(); }));
  AddUnsafe(m.closeSubscreenTrigger->Subscribe([self] { self->CloseSubscreen(); }));
  AddUnsafe(m.closeAllSubscreensTrigger->Subscribe([self] { self->CloseAllSubscreens(); }));
  // Account screens go under the subscreens root and onto the stack, where the close triggers
  // above can reach them.
  AddUnsafe(m.showSignInScreenTrigger->Subscribe([self, &f] {
    self->PushSubscreen(ScreenKind::SignIn, [&] {
      return f.signIn ? f.signIn(*self, self->_subscreensRoot) : (NotBuiltYet("sign-in"), nullptr);
    });
  }));
  AddUnsafe(m.showSignUpScreenTrigger->Subscribe([self] { self->ShowSignUp(); }));
  AddUnsafe(m.showEnterPasswordScreenTrigger->Subscribe([self] { self->ShowEnterPassword(); }));
  AddUnsafe(m.showForgotPasswordScreenTrigger->Subscribe([self] { self->ShowForgotPassword(); }));
  AddUnsafe(m.showChangePasswordScreenTrigger->Subscribe([self] { self->ShowResetPassword(); }));
  AddUnsafe(m.showBankScreenCommand->Subscribe([self, &f](const UI::ShowScreenCtx& screen) {
    self->OpenPopup(ScreenKind::Bank, [&] {
      return f.bank ? f.bank(*self, self->_mainScreensRoot, screen) : (NotBuiltYet("bank"), nullptr);
    });
  }));
  if (_ctx.showMultipleAdsShowScreenCommand)
    AddUnsafe(_ctx.showMultipleAdsShowScreenCommand->Subscribe([self, &f](const ::Rx::Unit&) {
      self->OpenPopup(ScreenKind::MultipleAds, [&] {
        return f.multipleAds ? f.multipleAds(*self, self->_mainScreensRoot) : (NotBuiltYet("multiple ads"), nullptr);
      });
    }));
  // Carries a callback that expects a result, so it goes through OpenAdsPopup rather than the
  // filtered OpenPopup; the plain no-ads command further down has no callback.
  if (_ctx.showNoAdsScreenWithRetryEvent)
    AddUnsafe(_ctx.showNoAdsScreenWithRetryEvent->Subscribe([self, &f](const AdsPopupCallback& callback) {
      self->OpenAdsPopup(f.noAdsTryAgain, callback, "no-ads retry");
    }));
  if (_ctx.showWarningAdsScreenWithRetryEvent)
    AddUnsafe(_ctx.showWarningAdsScreenWithRetryEvent->Subscribe(
        [self, &f](const AdsPopupCallback& callback) { self->OpenAdsPopup(f.adsWarning, callback, "ads warning"); }));
  if (_ctx.showNoAdsScreenCommand)
    AddUnsafe(_ctx.showNoAdsScreenCommand->Subscribe([self, &f](const ::Rx::Unit&) {
      self->OpenPopup(ScreenKind::NoAds, [&] {
        return f.noAds ? f.noAds(*self, self->_mainScreensRoot) : (NotBuiltYet("no-ads"), nullptr);
      });
    }));
}

// Tells whether this kind and payload are new in the current frame, and records them if so. Two
// Bank requests in frame 120 give true, then false; in frame 121 the list is cleared and Bank
// passes again. Payloads are compared by address, so two different participations both pass within
// one frame.
bool ApplicationScreensEntity::FirstRequestThisFrame(ScreenKind kind, const void* payload) {
  uint64_t frame = Engine::Time::FrameCount();
  if (frame != _requestsFrame) {
    _requestsFrame = frame;
    _requestsThisFrame.clear();
  }
  auto request = std::make_pair(kind, payload);
  if (std::find(_requestsThisFrame.begin(), _requestsThisFrame.end(), request) != _requestsThisFrame.end())
    return false;
  // Recorded before the caller opens anything, so a request repeated from inside the factory in
  // the same frame is dropped too.
  _requestsThisFrame.push_back(request);
  return true;
}

// Replaces the screen held in the slot. A repeat within the frame leaves the current screen
// untouched; otherwise the old one is disposed even if the opener then yields null, and the slot
// ends up empty.
void ApplicationScreensEntity::OpenInSlot(ScreenPtr& slot, ScreenKind kind, const void* payload,
                                          const std::function<ScreenPtr()>& open) {
  if (IsDisposed() || !FirstRequestThisFrame(kind, payload)) return;
  // The old screen goes first, so the new one is never shown beside it.
  if (auto old = std::move(slot)) old->Dispose();
  slot = open();
}

// Opens a screen that no slot or stack tracks. Requests of the same kind in different frames each
// open their own pop-up, since nothing here replaces an earlier one.
void ApplicationScreensEntity::OpenPopup(ScreenKind kind, const std::function<ScreenPtr()>& open) {
  if (IsDisposed() || !FirstRequestThisFrame(kind)) return;
  // A closed pop-up stays among the children, where the hub's disposal finds it disposed.
  AddUnsafe(open());
}

// Skips the frame filter because two requests in one frame may carry different callbacks, and
// dropping one would leave its raiser without an answer.
void ApplicationScreensEntity::OpenAdsPopup(const ScreenFactories::Factory<AdsPopupCallback>& factory,
                                            const AdsPopupCallback& callback, const char* what) {
  if (IsDisposed()) return;
  if (factory) {
    AddUnsafe(factory(*this, _mainScreensRoot, callback));
    return;
  }
  NotBuiltYet(what);
  // With no pop-up to ask the player, the raiser is answered at once as if the player had left.
  if (callback) callback(Advertisements::AdsPopupScreenResult::EXIT);
}

// Puts a screen on top of the account stack; the ones below stay open and are uncovered again when
// it closes.
void ApplicationScreensEntity::PushSubscreen(ScreenKind kind, const std::function<ScreenPtr()>& open) {
  if (IsDisposed() || !FirstRequestThisFrame(kind)) return;
  // A null screen is not stacked, otherwise a later close would spend itself on an empty entry and
  // leave the visible screen open.
  if (auto screen = open()) subscreens.push_back(std::move(screen));
}

// Closes the top subscreen, at most one per frame. With sign-in below sign-up, two closes in one
// frame remove sign-up and leave sign-in; a close in a later frame removes sign-in.
void ApplicationScreensEntity::CloseSubscreen() {
  uint64_t frame = Engine::Time::FrameCount();
  // A second close in the frame of a close is the same tap again: the screen it meant is gone.
  if (subscreens.empty() || frame == _lastCloseFrame) return;
  _lastCloseFrame = frame;
  // Taken off the stack before it is disposed, so code run by the disposal already sees the stack
  // without it.
  auto top = std::move(subscreens.back());
  subscreens.pop_back();
  if (top) top->Dispose();
}

// Closes from the newest to the oldest, without the one-per-frame limit. Emptiness is tested again
// after each disposal, so the loop copes with a stack that changes meanwhile.
void ApplicationScreensEntity::CloseAllSubscreens() {
  while (!subscreens.empty()) {
    auto top = std::move(subscreens.back());
    subscreens.pop_back();
    if (top) top->Dispose();
  }
}

// The recorded option itself gets the new source: the game run reads it from the request.
void ApplicationScreensEntity::PlayLastTournamentGame(const StartTournamentGameContext& context) {
  // Nothing is started until a game has been recorded as the last one played.
  const auto& last = _members.lastPlayTournamentGameData->Value();
  if (!last || !_ctx.playTournamentGameCommand) return;
  // Changes the object the property points to without setting the property, so its subscribers are
  // not notified.
  last->contextSource = context.source;
  _ctx.playTournamentGameCommand->Execute(last);
}

// Opens the result in its slot, with the participation's address as payload. If the first-time and
// the ordinary request for the same participation arrive in one frame, the earlier one wins and
// its win pop-up permission stands.
void ApplicationScreensEntity::ShowParticipationResult(const Participation& participation, bool winPopupAllowed) {
  if (!participation) return;
  auto& f = _ctx.screens;
  OpenInSlot(tournamentParticipationResultScreen, ScreenKind::ParticipationResult, participation.get(), [&] {
    return f.participationResult ? f.participationResult(*this, _mainScreensRoot, participation, winPopupAllowed)
                                 : (NotBuiltYet("participation result"), nullptr);
  });
  // Sent for every non-null request, even when the frame filter has kept the current screen.
  if (_ctx.showActivityDetailsEvent) _ctx.showActivityDetailsEvent->Notify(participation->id);
}

// Works like ShowParticipationResult with a slot of its own, and also asks for fresh placements.
void ApplicationScreensEntity::ShowLeaderboard(const LeaderboardParticipation& participation) {
  if (!participation) return;
  auto& f = _ctx.screens;
  OpenInSlot(leaderboardScreen, ScreenKind::Leaderboard, participation.get(), [&] {
    return f.leaderboard ? f.leaderboard(*this, _mainScreensRoot, participation)
                         : (NotBuiltYet("leaderboard"), nullptr);
  });
  // Comes after the opening, so the new screen already exists when the placements are requested.
  if (_ctx.updateLeaderboardPlacementsCommand) _ctx.updateLeaderboardPlacementsCommand->Execute(participation);
  if (_ctx.showActivityDetailsEvent) _ctx.showActivityDetailsEvent->Notify(participation->id);
}

// Leads to the withdraw screen through two gates: a validated email, then an allowed location. The
// location answer comes through a callback, with the waiting overlay shown meanwhile.
void ApplicationScreensEntity::ShowWithdraw() {
  // A double tap would run two checks and open two screens; later taps meet the modal overlay.
  if (!FirstRequestThisFrame(ScreenKind::Withdraw, &_members.showWithdrawScreenEvent)) return;
  auto& m = _members;
  // A missing email property counts as not validated, so the player is sent to sign up.
  if (!_ctx.profileData.emailValidated || !_ctx.profileData.emailValidated->Value()) {
    m.showSignUpScreenTrigger->Notify();
    return;
  }
  // Tested before the overlay is shown, because without a check no answer would come to hide it.
  if (!_ctx.checkLocationWithCallbackEvent) return;
  // Shown before the check starts, so that an answer given at once still hides it after it was
  // shown.
  m.showWaitingScreen->Notify();
  // The answer may come after the hub is gone; a weak reference neither prolongs the hub's life
  // nor leaves the callback with a dangling pointer.
  auto weak = WeakSelf(this);
  _ctx.checkLocationWithCallbackEvent->Notify(
      {.source = WITHDRAW_LOCATION_SOURCE, .type = Location::LocationCheckType::BY_IP_WITH_GEO, .isHardCheck = false},
      [weak](Location::LocationCheckStatus status) {
        auto self = weak.lock();
        if (!self || self->IsDisposed()) return;
        // Runs for every status, since the overlay counts requests and each show needs its
        // matching hide.
        self->_members.hideWaitingScreen->Notify();
        // Any other answer leaves the player where they are; the location screens say why.
        if (status != Location::LocationCheckStatus::ALLOWED) return;
        auto& f = self->_ctx.screens;
        // The filter sees Withdraw with a null payload here, while the tap was recorded with the
        // trigger's address. The two differ, so an answer arriving in the frame of the tap still
        // opens the screen.
        self->OpenPopup(ScreenKind::Withdraw, [&] {
          return f.withdraw ? f.withdraw(*self, self->_mainScreensRoot) : (NotBuiltYet("withdraw"), nullptr);
        });
      });
}

// Opens the sign-up form, or goes straight to the password step when a saved flag says that an
// email was already accepted.
void ApplicationScreensEntity::ShowSignUp() {
  auto store = _ctx.localKeyValueStorage;
  if (store && store->Load<bool>(EMAIL_ENTERED, false)) {
    ShowEnterPassword();
    // The flag serves one resumption: the next sign-up request shows the form again unless another
    // email has succeeded by then.
    store->Save(EMAIL_ENTERED, false);
    return;
  }
  // A separate event for this opening of the form; it stands between the screen and the context's
  // sign-up event, so the result can be recorded on the way back.
  auto signUp = Local<OperationEvent<std::string>>();
  if (!signUp) return;
  auto forward = _ctx.signUpEvent;
  AddUnsafe(signUp->Subscribe([forward, store](const std::string& email, const StateCallback& callback) {
    if (!forward) return;
    // Captures the store and the callback but not the hub, so a late answer can still be recorded
    // after the hub is disposed.
    forward->Notify(email, [store, callback](OperationState state) {
      if (callback) callback(state);
      // A failed sign-up saves nothing, and the next request shows the form again.
      if (state == OperationState::Success && store) store->Save(EMAIL_ENTERED, true);
    });
  }));
  auto& f = _ctx.screens;
  PushSubscreen(ScreenKind::SignUp, [&] {
    return f.signUp ? f.signUp(*this, _subscreensRoot, signUp) : (NotBuiltYet("sign-up"), nullptr);
  });
}

// Opens the password step with its own back trigger, which returns the player to the sign-up form.
void ApplicationScreensEntity::ShowEnterPassword() {
  auto back = Local<Framework::Rx::ReactiveTrigger>();
  if (!back) return;
  auto store = _ctx.localKeyValueStorage;
  std::weak_ptr<Framework::Rx::ReactiveTrigger> showSignUp = _members.showSignUpScreenTrigger;
  AddUnsafe(back->Subscribe([store, showSignUp] {
    // Cleared before the trigger fires, because ShowSignUp reads this flag: if it were still true,
    // going back would open the password step again instead of the form.
    if (store) store->Save(EMAIL_ENTERED, false);
    if (auto trigger = showSignUp.lock()) trigger->Notify();
  }));
  auto& f = _ctx.screens;
  PushSubscreen(ScreenKind::EnterPassword, [&] {
    return f.enterPassword ? f.enterPassword(*this, _subscreensRoot, back) : (NotBuiltYet("enter-password"), nullptr);
  });
}

// The password-recovery counterpart of ShowSignUp: it resumes at the reset step if an email was
// accepted earlier, otherwise it asks for one.
void ApplicationScreensEntity::ShowForgotPassword() {
  auto store = _ctx.localKeyValueStorage;
  if (store && store->Load<bool>(RESET_PASSWORD_EMAIL_ENTERED, false)) {
    // Set before the reset screen opens, so the restored address is in place when that screen is
    // built.
    _members.resetPasswordEmail->SetValue(store->Load<std::string>(RESET_PASSWORD_EMAIL, ""));
    ShowResetPassword();
    // Both entries are dropped once used, so the next request starts from the email form.
    store->Save(RESET_PASSWORD_EMAIL_ENTERED, false);
    store->Save(RESET_PASSWORD_EMAIL, std::string());
    return;
  }
  auto forgot = Local<OperationEvent<std::string>>();
  if (!forgot) return;
  auto forward = _ctx.forgotPasswordEvent;
  AddUnsafe(forgot->Subscribe([forward, store](const std::string& email, const StateCallback& callback) {
    if (!forward) return;
    // The email is copied into the callback, because the answer can arrive after the reference
    // passed to this handler has ended.
    forward->Notify(email, [store, callback, email](OperationState state) {
      if (callback) callback(state);
      if (state != OperationState::Success || !store) return;
      store->Save(RESET_PASSWORD_EMAIL_ENTERED, true);
      store->Save(RESET_PASSWORD_EMAIL, email);
    });
  }));
  auto& f = _ctx.screens;
  PushSubscreen(ScreenKind::ForgotPassword, [&] {
    return f.forgotPassword ? f.forgotPassword(*this, _subscreensRoot, forgot)
                            : (NotBuiltYet("forgot-password"), nullptr);
  });
}

// Opens the last recovery step with two events of its own: one submits the new password, the other
// goes back to the email form.
void ApplicationScreensEntity::ShowResetPassword() {
  auto reset = Local<OperationEvent<ResetPasswordData>>();
  auto back = Local<Framework::Rx::ReactiveTrigger>();
  if (!reset || !back) return;
  auto store = _ctx.localKeyValueStorage;
  // Shared by both ways out of this step, a successful reset and going back; it holds the store
  // alone and does not depend on the hub.
  auto forget = [store] {
    if (!store) return;
    store->Save(RESET_PASSWORD_EMAIL_ENTERED, false);
    store->Save(RESET_PASSWORD_EMAIL, std::string());
  };
  auto forward = _ctx.resetPasswordEvent;
  AddUnsafe(reset->Subscribe([forward, forget](const ResetPasswordData& data, const StateCallback& callback) {
    if (!forward) return;
    forward->Notify(data, [forget, callback](OperationState state) {
      if (callback) callback(state);
      // A failed reset leaves the saved entries as they are.
      if (state == OperationState::Success) forget();
    });
  }));
  std::weak_ptr<Framework::Rx::ReactiveTrigger> showForgot = _members.showForgotPasswordScreenTrigger;
  AddUnsafe(back->Subscribe([forget, showForgot] {
    // Must come before the trigger: ShowForgotPassword would otherwise find the saved flag and
    // lead straight back to this step.
    forget();
    if (auto trigger = showForgot.lock()) trigger->Notify();
  }));
  auto& f = _ctx.screens;
  PushSubscreen(ScreenKind::ResetPassword, [&] {
    return f.resetPassword ? f.resetPassword(*this, _subscreensRoot, reset, back)
                           : (NotBuiltYet("reset-password"), nullptr);
  });
}

// Opens an external page; an empty address is logged under the link's name and nothing opens.
void ApplicationScreensEntity::OpenLink(const std::string& url, const char* what) {
  if (url.empty()) {
    ::Debug::LogError(std::string("ApplicationScreensEntity: no ") + what + " address in the external links settings");
    return;
  }
  ExternalUrl::Open(url);
}

// Slot screens and stacked subscreens are not added to the hub when they open, so they are
// disposed here by hand. Each slot is emptied before its screen is disposed.
void ApplicationScreensEntity::OnDispose() {
  for (ScreenPtr* slot :
       {&leaderboardScreen, &tournamentParticipationResultScreen, &lastActivitiesScreen, &activitiesResultScreen})
    if (auto screen = std::move(*slot)) screen->Dispose();
  CloseAllSubscreens();
}

}  // namespace Vornek::Quintar::UI
