/*
 * Drives the screen hub as the rest of the app does, through the commands, triggers and events of
 * its context and its members, and checks which screens end up open. The screens of other areas
 * are replaced by small test screens, built by factories that also record what the hub handed
 * them. A request runs from a command to the hub, on to a factory and then to a test screen, which
 * writes its opening and closing to a shared journal. Many checks need a frame stepped first, and
 * whether two requests fall in one frame or in two changes the result. The fixture's events play
 * the server, the ads and the location service, with the tests giving the answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/hub/HubTemplates.h"
#include "app/ui/hub/NoInternetConnectionScreenEntity.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/menu/MenuTemplates.h"
#include "engine/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Screen.h"
#include "support/AppAnalyticsScope.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
namespace FRx = Vornek::Framework::Rx;
using Hub = ApplicationScreensEntity;

namespace {

// A screen of another area as the hub sees it: an entity with one view whose back button
// runs what it was given (by default the screen closes itself).
class TestScreenView : public Vornek::Framework::BaseComponent {
 public:
  // Set by the template's set-up code in the fixture's Screen method.
  Engine::ComponentHandle<Engine::UI::Button> backButton;
  // The callback is stored before the button is bound. A view without a button still opens, but it
  // has no way back of its own.
  void SetCtx(std::function<void()> back) {
    _back = std::move(back);
    if (auto* button = backButton.Get())
      button->AddOnClick([this] {
        // Calls a local copy, because the callback may dispose the screen that owns this view, and
        // with it the stored function that is still running.
        if (auto back = _back) back();
      });
  }

 private:
  std::function<void()> _back;
};

// Stands for a whole screen entity. Its name comes from the view template and is what the tests
// see both in the journal and in the list of open screens.
class TestScreen : public Vornek::Framework::BaseDisposable {
 public:
  // An empty back callback means that the screen disposes itself. The journal may be null;
  // otherwise it must outlive the screen, which keeps the bare pointer and writes to it when
  // disposed.
  static std::shared_ptr<TestScreen> Open(const Vornek::Framework::ViewTemplate& view, Engine::GameObjectHandle root,
                                          std::function<void()> back, std::vector<std::string>* journal) {
    // The constructor is private, so make_shared cannot reach it.
    auto screen = std::shared_ptr<TestScreen>(new TestScreen(view.Name(), journal));
    // The callback ends up in the screen's own view. A shared pointer captured there could keep
    // the screen alive through itself.
    std::weak_ptr<TestScreen> weak = screen;
    if (!back)
      back = [weak] {
        if (auto self = weak.lock()) self->Dispose();
      };
    screen->OpenScreen<TestScreenView>(view, root, std::move(back));
    // Written once the view has been requested, so "open" stands before the matching "close" in
    // the journal.
    if (journal) journal->push_back("open " + screen->_name);
    return screen;
  }

 protected:
  void OnDispose() override {
    if (_journal) _journal->push_back("close " + _name);
  }

 private:
  TestScreen(std::string name, std::vector<std::string>* journal) : _name(std::move(name)), _journal(journal) {}
  std::string _name;
  std::vector<std::string>* _journal;
};

template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

// Owns everything the hub is given, so that tests can send requests from outside and look at what
// comes back. SetUp does not build the hub: some tests first change the templates or build another
// screen.
class ScreenHubTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Created before MakeCtx can run, since the context takes its analytics facade and both
    // key-value storages from here.
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>("p-1", /*isStartupAnalyticsCollect=*/true);
    HubTemplates::AddTo(views);
    MenuTemplates::AddTo(views);
    // The profile's members are handed to the callback as they are made, and the fixture keeps
    // them so that TearDown can dispose them.
    profile = Data::ProfileData::Assemble(
        {Property<std::string>(), Property(true), Property(false), Property(false), Property(false)},
        [this](::Rx::DisposablePtr member) { members.push_back(std::move(member)); });
    // The last opened address outlives a single test, so it is cleared before each one.
    ExternalUrl::ResetForTests();
  }
  void TearDown() override {
    // The hub goes first, because it still uses the profile and the analytics. A frame then lets
    // its screens go before these are disposed. Tests that dispose the hub themselves pass through
    // here again or leave it null.
    if (hub) hub->Dispose();
    Step();
    for (auto& member : members) member->Dispose();
    analytics.reset();
    ScreenFixture::TearDown();
  }

  // Screen templates named after the screen: "SignIn", "Bank", ...
  Vornek::Framework::ViewTemplate Screen(const std::string& name) {
    return ScreenTemplate<TestScreenView>(
        name, [](TestScreenView& view, Engine::GameObject& root) { view.backButton = AddButton(root, "BackButton"); });
  }
  // A stack screen whose back closes the top sub-screen, as the account screens do.
  Hub::ScreenPtr StackScreen(Hub& h, Engine::GameObjectHandle root, const std::string& name) {
    // The weak pointer keeps a screen from prolonging the life of the hub's trigger; once that is
    // gone, back does nothing.
    std::weak_ptr<FRx::ReactiveTrigger> close = h.GetMembers().closeSubscreenTrigger;
    return TestScreen::Open(
        Screen(name), root,
        [close] {
          // The screen does not close itself: it asks the hub to close the top of the stack, so
          // what happens depends on the stack at that moment.
          if (auto trigger = close.lock()) trigger->Notify();
        },
        &journal);
  }
  // The null callback makes the pop-up close itself, without the hub's close trigger.
  Hub::ScreenPtr Popup(Engine::GameObjectHandle root, const std::string& name) {
    return TestScreen::Open(Screen(name), root, nullptr, &journal);
  }

  // Reads the fixture's fields at the time of the call. A test that changes the templates must do
  // so before Build, and a second call gives a context over the same events and storage.
  Hub::Ctx MakeCtx() {
    ContentStorage::Assets assets;
    assets.uiViews = views;
    assets.settings._externalLinksSettings = {"https://help.example", "https://privacy.example",
                                              "https://terms.example", "https://legal.example"};
    auto content = std::make_shared<const ContentStorage>(std::move(assets));
    Hub::Ctx ctx;
    ctx.contentStorage = content;
    ctx.uiRoot = UiRootHandle();
    ctx.startupSettings = startupSettings;
    ctx.profileData = profile;
    ctx.applicationScreensDisplayState = displayState;
    ctx.signUpEvent = signUpEvent;
    ctx.forgotPasswordEvent = forgotPasswordEvent;
    ctx.resetPasswordEvent = resetPasswordEvent;
    ctx.playTournamentGameCommand = playCommand;
    ctx.showTournamentParticipationResultScreenFirstTimeCommand = firstTimeResultCommand;
    ctx.showNotificationsScreenCommand = notificationsCommand;
    ctx.showGameNotConnectionScreenEvent = gameNotConnected;
    ctx.showNoMoneyScreenCommand = noMoneyCommand;
    ctx.showMultipleAdsShowScreenCommand = multipleAdsCommand;
    ctx.showNoAdsScreenWithRetryEvent = noAdsRetry;
    ctx.showWarningAdsScreenWithRetryEvent = adsWarning;
    ctx.showActivityDetailsEvent = activityDetails;
    ctx.updateLeaderboardPlacementsCommand = updatePlacements;
    ctx.analytics = analytics->facade;
    ctx.lastStepFinishDateTime = Property(Engine::Time::UtcNow());
    ctx.startLoadingDateTime = Engine::Time::UtcNow();
    // The local and the remote storage are the same object, so the tests can read a value without
    // knowing which of the two the hub wrote to.
    ctx.localKeyValueStorage = analytics->storage;
    ctx.remoteKeyValueStorage = analytics->storage;
    ctx.checkLocationWithCallbackEvent = locationCheck;
    auto& f = ctx.screens;
    f.signIn = [this](Hub& h, Engine::GameObjectHandle root) { return StackScreen(h, root, "SignIn"); };
    // The event passed to the screen is recorded, so a test can send a request as the screen would
    // and see what the hub does with the answer.
    f.forgotPassword = [this](Hub& h, Engine::GameObjectHandle root, auto event) {
      given.forgot = event;
      return StackScreen(h, root, "ForgotPassword");
    };
    f.resetPassword = [this](Hub& h, Engine::GameObjectHandle root, auto event, auto back) {
      given.reset = event;
      given.resetBack = back;
      // Read while the screen is being built, because this is the address it would start with.
      prefilledEmail = h.GetMembers().resetPasswordEmail->Value();
      return StackScreen(h, root, "ResetPassword");
    };
    f.signUp = [this](Hub& h, Engine::GameObjectHandle root, auto event) {
      given.signUp = event;
      return StackScreen(h, root, "SignUp");
    };
    f.enterPassword = [this](Hub& h, Engine::GameObjectHandle root, auto back) {
      given.enterPasswordBack = back;
      return StackScreen(h, root, "EnterPassword");
    };
    f.profileSettings = [this](Hub&, Engine::GameObjectHandle root) { return Popup(root, "ProfileSettings"); };
    f.bank = [this](Hub&, Engine::GameObjectHandle root, const UI::ShowScreenCtx& screen) {
      // Written before the pop-up opens, so in the journal the source stands directly before "open
      // Bank".
      journal.push_back("bank from " + screen.source);
      return Popup(root, "Bank");
    };
    f.noMoney = [this](Hub&, Engine::GameObjectHandle root, const UI::ShowScreenCtx&) {
      return Popup(root, "NoMoney");
    };
    f.withdraw = [this](Hub&, Engine::GameObjectHandle root) { return Popup(root, "Withdraw"); };
    f.multipleAds = [this](Hub&, Engine::GameObjectHandle root) { return Popup(root, "MultipleAds"); };
    f.noAdsTryAgain = [this](Hub&, Engine::GameObjectHandle root, Hub::AdsPopupCallback callback) {
      // Kept in the order of the requests, so index 0 belongs to the first one.
      adsCallbacks.push_back(std::move(callback));
      return Popup(root, "NoAdsTryAgain");
    };
    f.participationResult = [this](Hub&, Engine::GameObjectHandle root, Hub::Participation p, bool win) {
      // The name carries the id and the win flag, which lets the journal tell "Result p1 win" from
      // "Result p2".
      return Popup(root, "Result " + p->id + (win ? " win" : ""));
    };
    f.leaderboard = [this](Hub&, Engine::GameObjectHandle root, Hub::LeaderboardParticipation p) {
      return Popup(root, "League " + p->id);
    };
    return ctx;
  }
  void Build() { hub = Hub::Create(MakeCtx()); }

  // The names of the test screens still open, in hierarchy order.
  std::vector<std::string> Open() {
    // Views already destroyed are skipped. A later name lies further on in the hierarchy, so the
    // order is part of what the tests check.
    std::vector<std::string> names;
    for (auto* view : Views<TestScreenView>())
      if (!view->IsDestroyed()) names.push_back(view->gameObject().Name());
    return names;
  }
  Engine::GameObject* View(const std::string& name) { return FindActive(name); }
  // Looks inside the named screen, because the test screens share one button name. The result
  // tells whether the click got through, which is how the overlay's blocking is noticed.
  bool Back(const std::string& name) { return Click("BackButton", View(name)); }
  // Needs a built hub whose waiting template is set; without that template there is no view to
  // refer to.
  WaitingScreenView& Waiting() { return *hub->WaitingScreen()->View(); }
  // What the pointer meets at the screen's centre.
  Engine::GameObject* Topmost() { return Engine::UI::Raycast(Engine::UI::Screen::Size() * 0.5f); }

  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  ScreenViewsContent views;
  Data::ProfileData profile;
  std::vector<::Rx::DisposablePtr> members;
  std::shared_ptr<::Rx::ReactiveProperty<Vornek::Framework::StartupSettings>> startupSettings =
      Property<Vornek::Framework::StartupSettings>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> displayState = Property(true);
  std::shared_ptr<Hub::OperationEvent<std::string>> signUpEvent = std::make_shared<Hub::OperationEvent<std::string>>();
  std::shared_ptr<Hub::OperationEvent<std::string>> forgotPasswordEvent =
      std::make_shared<Hub::OperationEvent<std::string>>();
  std::shared_ptr<Hub::OperationEvent<ResetPasswordData>> resetPasswordEvent =
      std::make_shared<Hub::OperationEvent<ResetPasswordData>>();
  Hub::Command<Hub::PlayTournamentGameData> playCommand =
      std::make_shared<::Rx::ReactiveCommand<Hub::PlayTournamentGameData>>();
  Hub::Command<Hub::Participation> firstTimeResultCommand =
      std::make_shared<::Rx::ReactiveCommand<Hub::Participation>>();
  Hub::Command<::Rx::Unit> notificationsCommand = std::make_shared<::Rx::ReactiveCommand<>>();
  std::shared_ptr<FRx::ReactiveEvent<std::function<void()>>> gameNotConnected =
      std::make_shared<FRx::ReactiveEvent<std::function<void()>>>();
  Hub::Command<UI::ShowScreenCtx> noMoneyCommand = std::make_shared<::Rx::ReactiveCommand<UI::ShowScreenCtx>>();
  Hub::Command<::Rx::Unit> multipleAdsCommand = std::make_shared<::Rx::ReactiveCommand<>>();
  std::shared_ptr<FRx::ReactiveEvent<Hub::AdsPopupCallback>> noAdsRetry =
      std::make_shared<FRx::ReactiveEvent<Hub::AdsPopupCallback>>();
  std::shared_ptr<FRx::ReactiveEvent<Hub::AdsPopupCallback>> adsWarning =
      std::make_shared<FRx::ReactiveEvent<Hub::AdsPopupCallback>>();
  std::vector<Hub::AdsPopupCallback> adsCallbacks;
  std::shared_ptr<FRx::ReactiveEvent<std::string>> activityDetails =
      std::make_shared<FRx::ReactiveEvent<std::string>>();
  Hub::Command<Hub::LeaderboardParticipation> updatePlacements =
      std::make_shared<::Rx::ReactiveCommand<Hub::LeaderboardParticipation>>();
  std::shared_ptr<Location::CheckLocationWithCallbackEvent> locationCheck =
      std::make_shared<Location::CheckLocationWithCallbackEvent>();

  // Each field is null until the matching factory has run, so a test must open the screen before
  // using what it was given.
  struct Given {
    std::shared_ptr<Hub::OperationEvent<std::string>> signUp, forgot;
    std::shared_ptr<Hub::OperationEvent<ResetPasswordData>> reset;
    Hub::Trigger enterPasswordBack, resetBack;
  } given;
  std::string prefilledEmail;
  std::vector<std::string> journal;
  // Declared last and therefore destroyed first, while the journal and the events it refers to
  // still exist.
  std::shared_ptr<Hub> hub;
};

}  // namespace

// Walks through one long session: a pop-up, two stacked screens, the overlay, then back out again.
TEST_F(ScreenHubTest, OpensStacksAndClosesTwoSubscreensAndAPopupUnderTheWaitingOverlay) {
  Build();
  auto& m = hub->GetMembers();
  // One step of the session and the screens that must be open after it. Each step builds on the
  // one before, so the cases cannot be reordered.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> open;
  };
  const Case cases[] = {
      {"settings pop-up", [&] { m.showProfileSettingsScreenCommand->Execute(); }, {"ProfileSettings"}},
      {"sign-in on the stack", [&] { m.showSignInScreenTrigger->Notify(); }, {"ProfileSettings", "SignIn"}},
      {"forgot-password over it",
       [&] { m.showForgotPasswordScreenTrigger->Notify(); },
       {"ProfileSettings", "SignIn", "ForgotPassword"}},
      {"waiting overlay over all",
       [&] { m.showWaitingScreen->Notify(); },
       {"ProfileSettings", "SignIn", "ForgotPassword"}},
      {"overlay gone", [&] { m.hideWaitingScreen->Notify(); }, {"ProfileSettings", "SignIn", "ForgotPassword"}},
      {"back on forgot-password", [&] { EXPECT_TRUE(Back("ForgotPassword")); }, {"ProfileSettings", "SignIn"}},
      {"back on sign-in", [&] { EXPECT_TRUE(Back("SignIn")); }, {"ProfileSettings"}},
      {"pop-up closes itself", [&] { EXPECT_TRUE(Back("ProfileSettings")); }, {}},
  };
  for (const auto& c : cases) {
    c.act();
    // A whole second passes rather than one frame, so the list is compared once things have
    // settled.
    StepSeconds(1);
    EXPECT_EQ(Open(), c.open) << c.what;
    // The case is found by its text, so changing that text in the table would skip the overlay
    // checks without a failure.
    if (std::string(c.what) == "waiting overlay over all") {
      EXPECT_TRUE(Waiting().DisplayState());
      ASSERT_NE(Topmost(), nullptr);
      // The pointer may meet a child of the overlay, so the test asks for any object below its
      // root.
      EXPECT_TRUE(Topmost()->IsChildOf(*hub->WaitingScreenRoot().Get())) << Topmost()->Name();
      EXPECT_FALSE(Back("ForgotPassword")) << "input reached a screen under the overlay";
    }
  }
  EXPECT_TRUE(hub->Subscreens().empty());
  // The stack lies above the main screens and below the overlay.
  auto order = UiRoot().Children();
  // The size is asserted first, because the next lines index the list.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0]->Name(), "MainScreensRoot");
  EXPECT_EQ(order[1]->Name(), "SubscreensRoot");
  EXPECT_EQ(order[2]->Name(), "WaitingScreenRoot");
}

TEST_F(ScreenHubTest, ARequestTwiceInOneFrameOpensOnceAndAClosedScreenClosesNothingElse) {
  Build();
  auto& m = hub->GetMembers();
  m.showProfileSettingsScreenCommand->Execute();
  // No frame lies between the two requests, which is what makes the second one a repeat.
  m.showProfileSettingsScreenCommand->Execute();
  m.showSignInScreenTrigger->Notify();
  m.showSignInScreenTrigger->Notify();
  Step();
  EXPECT_EQ(Open(), (std::vector<std::string>{"ProfileSettings", "SignIn"}));
  // The pop-up is open but not counted: the stack holds sub-screens only.
  EXPECT_EQ(hub->Subscreens().size(), 1u);

  // A double tap on back closes the top screen only.
  m.showForgotPasswordScreenTrigger->Notify();
  Step();
  Back("ForgotPassword");
  Back("ForgotPassword");
  // The third close request in the same frame, after two taps on back. If each took the top of the
  // stack, sign-in would go too.
  m.closeSubscreenTrigger->Notify();
  Step();
  EXPECT_EQ(Open(), (std::vector<std::string>{"ProfileSettings", "SignIn"}));

  // Closing with an empty stack, or a pop-up that already closed, does nothing.
  m.closeSubscreenTrigger->Notify();
  Step();
  // The stack is already empty here, since the request before the last frame closed sign-in.
  m.closeSubscreenTrigger->Notify();
  Step();
  Back("ProfileSettings");
  Step();
  EXPECT_TRUE(Open().empty());

  // In later frames the same pop-up may stand twice (two banks), and close-all goes top first.
  m.showBankScreenCommand->Execute({"test"});
  // This frame is what allows the second bank: a repeat within the same frame is dropped, as the
  // start of this test shows.
  Step();
  m.showBankScreenCommand->Execute({"test"});
  m.showSignInScreenTrigger->Notify();
  Step();
  m.showForgotPasswordScreenTrigger->Notify();
  Step();
  EXPECT_EQ(Open(), (std::vector<std::string>{"Bank", "Bank", "SignIn", "ForgotPassword"}));
  // Only what close-all does should be compared, so the openings are dropped.
  journal.clear();
  m.closeAllSubscreensTrigger->Notify();
  Step();
  // The top screen closes first. The two banks are pop-ups, not part of the stack, and do not
  // appear.
  EXPECT_EQ(journal, (std::vector<std::string>{"close ForgotPassword", "close SignIn"}));
}

// Result screens share one slot, so opening the second closes the first. The league screen has
// another slot and leaves the result open.
TEST_F(ScreenHubTest, ASlotScreenReplacesTheOneBeforeAndReportsItsParticipation) {
  Build();
  auto& m = hub->GetMembers();
  std::vector<std::string> details;
  activityDetails->Subscribe([&](const std::string& id) { details.push_back(id); });
  std::vector<std::string> updated;
  updatePlacements->Subscribe([&](const Hub::LeaderboardParticipation& p) { updated.push_back(p->id); });
  auto first = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
  first->id = "p1";
  auto second = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
  second->id = "p2";
  // This command comes from outside the hub and opens the result as a win; the hub's own command
  // below opens it without that flag.
  firstTimeResultCommand->Execute(first);
  Step();
  m.showTournamentParticipationResultScreenCommand->Execute(second);
  Step();
  auto league = std::make_shared<Data::LeaderboardParticipationData>();
  league->id = "league_1700000000";
  m.showLeaderboardScreenCommand->Execute(league);
  Step();
  // The old result closes before the new one opens, so the two do not overlap. There is no close
  // of p2, because the league did not take its place.
  EXPECT_EQ(journal, (std::vector<std::string>{"open Result p1 win", "close Result p1 win", "open Result p2",
                                               "open League league_1700000000"}));
  EXPECT_EQ(details, (std::vector<std::string>{"p1", "p2", "league_1700000000"}));
  // Only the league screen asks for fresh placements; the two results report their details and
  // nothing more.
  EXPECT_EQ(updated, (std::vector<std::string>{"league_1700000000"}));

  // The top bar's shop button opens the bank from the main menu.
  EXPECT_TRUE(Click("OpenShopButton"));
  Step();
  EXPECT_EQ(journal.back(), "open Bank");
  // The factory writes the source just before the opening, so it is the last entry but one.
  EXPECT_EQ(journal[journal.size() - 2], "bank from combined_main");

  // The hub's disposal closes the slots and the stack with it.
  m.showSignInScreenTrigger->Notify();
  Step();
  hub->Dispose();
  Step();
  EXPECT_TRUE(Open().empty());
  // The hub's three root objects must go too, not only the screens under them.
  EXPECT_TRUE(UiRoot().Children().empty());
}

// The test plays the location service: it keeps the callback the hub sends and answers by hand, so
// the time between request and answer can be observed.
TEST_F(ScreenHubTest, WithdrawNeedsAValidatedEmailAndAnAllowedLocation) {
  Build();
  auto& m = hub->GetMembers();
  std::vector<Location::LocationCheckData> checks;
  // Holds the latest callback only, which is enough because each case is answered before the next
  // one starts.
  Location::LocationCheckCallback answer;
  locationCheck->Subscribe([&](const Location::LocationCheckData& data, const Location::LocationCheckCallback& cb) {
    checks.push_back(data);
    answer = cb;
  });

  m.showWithdrawScreenEvent->Notify();
  Step();
  // With the e-mail not yet validated, the request leads to sign-up and no location check is made.
  EXPECT_EQ(Open(), (std::vector<std::string>{"SignUp"}));
  EXPECT_TRUE(checks.empty());
  m.closeAllSubscreensTrigger->Notify();

  profile.emailValidated->SetValue(true);
  // The allowed status comes last because it leaves the withdraw screen open. Placed earlier, it
  // would spoil the empty lists expected of the refusals.
  const std::pair<Location::LocationCheckStatus, bool> cases[] = {
      {Location::LocationCheckStatus::BLOCKED, false},
      {Location::LocationCheckStatus::GEO_ACCESS_DENIED, false},
      {Location::LocationCheckStatus::ALLOWED, true}};
  for (auto [status, opens] : cases) {
    m.showWithdrawScreenEvent->Notify();
    m.showWithdrawScreenEvent->Notify();  // a double tap checks once
    Step();
    // The overlay stays up while the answer is pending and must be gone after it, for a refusal as
    // well.
    EXPECT_TRUE(Waiting().DisplayState());
    ASSERT_TRUE(answer);
    answer(status);
    StepSeconds(1);
    EXPECT_FALSE(Waiting().DisplayState());
    EXPECT_EQ(Open(), opens ? std::vector<std::string>{"Withdraw"} : std::vector<std::string>{})
        << Location::ToString(status);
  }
  // Three cases with two taps each make six requests but three checks. The request made before
  // validation adds none.
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ(checks[0],
            (Location::LocationCheckData{"open_withdraw_screen", Location::LocationCheckType::BY_IP_WITH_GEO, false}));
}

// Follows the marks that the hub leaves in storage between the steps of the sign-up and password
// flows. The test sends requests through the events handed to the screens and answers them through
// the fixture's events.
TEST_F(ScreenHubTest, TheAccountFlowResumesWhereItStoppedAndForgetsOnlyOnSuccessOrBack) {
  Build();
  auto& m = hub->GetMembers();
  auto& store = *analytics->storage;
  // The three handlers below capture this by reference, so changing it changes the answer to the
  // next request.
  OperationState serverSays = OperationState::Failure;
  signUpEvent->Subscribe([&](const std::string&, const Hub::StateCallback& cb) { cb(serverSays); });
  forgotPasswordEvent->Subscribe([&](const std::string&, const Hub::StateCallback& cb) { cb(serverSays); });
  resetPasswordEvent->Subscribe([&](const ResetPasswordData&, const Hub::StateCallback& cb) { cb(serverSays); });
  std::vector<OperationState> screenSaw;
  // Stands for the screen's own callback, to show that the hub passes the answer on besides
  // storing its mark.
  auto screenCallback = [&](OperationState state) { screenSaw.push_back(state); };

  // Sign-up: a failure stores nothing; a success makes the next sign-up the password step, once.
  m.showSignUpScreenTrigger->Notify();
  given.signUp->Notify("ann@example.com", screenCallback);
  EXPECT_FALSE(store.Load<bool>(Hub::EMAIL_ENTERED));
  serverSays = OperationState::Success;
  given.signUp->Notify("ann@example.com", screenCallback);
  // The screen hears both answers, the failure included, although only the success is stored.
  EXPECT_EQ(screenSaw, (std::vector<OperationState>{OperationState::Failure, OperationState::Success}));
  EXPECT_TRUE(store.Load<bool>(Hub::EMAIL_ENTERED));
  m.closeAllSubscreensTrigger->Notify();
  Step();
  m.showSignUpScreenTrigger->Notify();
  Step();
  EXPECT_EQ(Open(), (std::vector<std::string>{"EnterPassword"}));
  // The mark is used up when the password step opens, so the request after this one would start at
  // the e-mail step again.
  EXPECT_FALSE(store.Load<bool>(Hub::EMAIL_ENTERED));
  // Its back action goes to the e-mail step.
  store.Save(Hub::EMAIL_ENTERED, true);
  // The mark was set again by hand just before, since opening the step had cleared it; otherwise
  // the next check would prove nothing.
  given.enterPasswordBack->Notify();
  Step();
  EXPECT_FALSE(store.Load<bool>(Hub::EMAIL_ENTERED));
  // Going back opens the e-mail step on top instead of closing the password step.
  EXPECT_EQ(Open(), (std::vector<std::string>{"EnterPassword", "SignUp"}));
  m.closeAllSubscreensTrigger->Notify();
  Step();

  // Forgot password: a success remembers the address; the next request opens the reset step
  // with it filled in and forgets it.
  m.showForgotPasswordScreenTrigger->Notify();
  given.forgot->Notify("bob@example.com", screenCallback);
  EXPECT_TRUE(store.Load<bool>(Hub::RESET_PASSWORD_EMAIL_ENTERED));
  // Unlike sign-up, this flow stores the address beside the mark, because the reset step has to
  // show it.
  EXPECT_EQ(store.Load<std::string>(Hub::RESET_PASSWORD_EMAIL), "bob@example.com");
  m.closeAllSubscreensTrigger->Notify();
  Step();
  m.showForgotPasswordScreenTrigger->Notify();
  Step();
  EXPECT_EQ(Open(), (std::vector<std::string>{"ResetPassword"}));
  // The address was read while the screen was being built; by now the storage no longer holds it.
  EXPECT_EQ(prefilledEmail, "bob@example.com");
  EXPECT_FALSE(store.Load<bool>(Hub::RESET_PASSWORD_EMAIL_ENTERED));
  EXPECT_EQ(store.Load<std::string>(Hub::RESET_PASSWORD_EMAIL), "");

  // Back from the reset step, and a successful reset, both forget the address; a failed one keeps it.
  const std::pair<const char*, std::function<void()>> forgetting[] = {
      {"back", [&] { given.resetBack->Notify(); }},
      {"reset fails",
       [&] {
         serverSays = OperationState::Failure;
         given.reset->Notify({"bob@example.com", 123456, "secret1A"}, screenCallback);
       }},
      {"reset succeeds", [&] {
         serverSays = OperationState::Success;
         given.reset->Notify({"bob@example.com", 123456, "secret1A"}, screenCallback);
       }}};
  for (const auto& [what, act] : forgetting) {
    // Both values are put back before each case, so no case can pass on what the one before it
    // left.
    store.Save(Hub::RESET_PASSWORD_EMAIL_ENTERED, true);
    store.Save(Hub::RESET_PASSWORD_EMAIL, std::string("bob@example.com"));
    act();
    // Only the failed reset keeps the mark and the address, so the player can try again.
    bool kept = std::string(what) == "reset fails";
    EXPECT_EQ(store.Load<bool>(Hub::RESET_PASSWORD_EMAIL_ENTERED), kept) << what;
    EXPECT_EQ(store.Load<std::string>(Hub::RESET_PASSWORD_EMAIL), kept ? "bob@example.com" : "") << what;
    Step();
  }
}

// Opens a stack screen, a connection screen and the overlay first, so that hiding the main menu
// can be told apart from hiding everything.
TEST_F(ScreenHubTest, AHiddenDisplayStateHidesOnlyTheMainScreens) {
  Build();
  auto& m = hub->GetMembers();
  m.showSignInScreenTrigger->Notify();
  gameNotConnected->Notify([] {});
  m.showWaitingScreen->Notify();
  Step();
  ASSERT_NE(FindActive("MainMenuScreenView"), nullptr);
  displayState->SetValue(false);
  Step();
  EXPECT_EQ(FindActive("MainMenuScreenView"), nullptr);
  EXPECT_NE(FindActive("SignIn"), nullptr);
  EXPECT_NE(FindActive("GameNotConnectionScreenView"), nullptr);
  // Checked in the whole hierarchy: a hidden parent would count as hidden here.
  EXPECT_TRUE(Waiting().gameObject().ActiveInHierarchy());
  displayState->SetValue(true);
  Step();
  EXPECT_NE(FindActive("MainMenuScreenView"), nullptr);

  // Built once, the hub reports the main screen once, as a user event.
  EXPECT_EQ(analytics->Count("first_loading_time"), 1u);
  EXPECT_EQ(analytics->Field("first_loading_time", "step"), "main_screen_loaded");

  // The four link triggers open the external links settings' addresses.
  const std::pair<Hub::Trigger, const char*> links[] = {{m.showHelp, "https://help.example"},
                                                        {m.showPrivacyPolicy, "https://privacy.example"},
                                                        {m.showTerms, "https://terms.example"},
                                                        {m.showLegal, "https://legal.example"}};
  for (const auto& [trigger, url] : links) {
    trigger->Notify();
    // Compared after each trigger, so two swapped links would be noticed.
    EXPECT_EQ(ExternalUrl::LastOpened(), url);
  }
}

// The no-Internet screen is built before the hub's roots and so would lie below them. The test
// shows that it comes to the front when asked for, over a pop-up opened after it was built.
TEST_F(ScreenHubTest, TheNoInternetScreenRisesAboveAnOpenPopup) {
  auto noInternet = std::make_shared<FRx::ReactiveEvent<std::function<void()>>>();
  // The profile entity builds it at start-up, before the hub.
  auto screen =
      NoInternetConnectionScreenEntity::Create({views.noInternetConnectionScreenView, UiRootHandle(), noInternet});
  Build();
  hub->GetMembers().showBankScreenCommand->Execute({"test"});
  Step();
  int retries = 0;
  noInternet->Notify([&] { ++retries; });
  Step();
  ASSERT_NE(Topmost(), nullptr);
  // The pointer may meet a button or a background inside the screen, so the search goes up through
  // the parents.
  EXPECT_NE(Topmost()->GetComponentInParent<NoInternetConnectionScreenView>(), nullptr) << Topmost()->Name();
  EXPECT_TRUE(Click("CloseButton"));
  Step();
  // Closing the screen runs the callback that came with the event, here once.
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(Open(), (std::vector<std::string>{"Bank"}));
  // The hub does not own this screen, so the test disposes it itself.
  screen->Dispose();
  noInternet->Dispose();
}

// Two builds with something left out: first the templates, then the UI root. In both the hub
// reports the gap in the log and still takes requests.
TEST_F(ScreenHubTest, MissingTemplatesOrRootAreLoggedAndNothingBreaks) {
  // Must come before Build, which copies the templates into the content storage.
  views = {};  // a build whose assets set no screen template
  Build();
  Step();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "empty view template under MainScreensRoot"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "empty view template under WaitingScreenRoot"));
  // The main menu entity exists without a view, so code that uses it has to allow for null.
  EXPECT_EQ(hub->MainMenu()->View(), nullptr);
  auto& m = hub->GetMembers();
  m.showWaitingScreen->Notify();
  m.showBankScreenCommand->Execute({"test"});
  gameNotConnected->Notify([] {});
  Step();
  // The bank still opens because the test factory makes its own template and does not need the
  // emptied ones.
  EXPECT_EQ(Open(), (std::vector<std::string>{"Bank"}));
  hub->Dispose();
  // Clears the disposed hub before another is created in the same field.
  hub = nullptr;

  // Without a UI root the hub says so; requests still reach their factories, which open nothing.
  Hub::Ctx ctx = MakeCtx();
  // An empty handle reaches the hub, which passes it on to the factories as their root.
  ctx.uiRoot = {};
  hub = Hub::Create(std::move(ctx));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no UI root"));
  hub->GetMembers().showSignInScreenTrigger->Notify();
  // Asks for a close although no screen could be shown, which must do no harm either.
  hub->GetMembers().closeSubscreenTrigger->Notify();
  Step();
  EXPECT_TRUE(Open().empty());
}

TEST_F(ScreenHubTest, AdPopupsGetTheirRequestsCallbacksAndAnUnbuiltOneAnswersExit) {
  Build();
  using Advertisements::AdsPopupScreenResult;
  // The number tells which request was answered, so an answer sent to the wrong caller would be
  // seen.
  std::vector<std::pair<int, AdsPopupScreenResult>> answers;
  // Two requests of the ad flow in one frame are two requests: both open.
  noAdsRetry->Notify([&](AdsPopupScreenResult r) { answers.emplace_back(1, r); });
  noAdsRetry->Notify([&](AdsPopupScreenResult r) { answers.emplace_back(2, r); });
  multipleAdsCommand->Execute();
  Step();
  EXPECT_EQ(Open(), (std::vector<std::string>{"NoAdsTryAgain", "NoAdsTryAgain", "MultipleAds"}));
  ASSERT_EQ(adsCallbacks.size(), 2u);
  // Answers the second request only. The first stays unanswered and must not appear in the list.
  adsCallbacks[1](AdsPopupScreenResult::TRY_AGAIN);
  // The warning pop-up is not built: its caller hears EXIT at once instead of waiting forever.
  adsWarning->Notify([&](AdsPopupScreenResult r) { answers.emplace_back(3, r); });
  // No frame is stepped after the warning request: the context sets no factory for that pop-up,
  // and the hub answers within the call.
  EXPECT_EQ(answers, (std::vector<std::pair<int, AdsPopupScreenResult>>{{2, AdsPopupScreenResult::TRY_AGAIN},
                                                                        {3, AdsPopupScreenResult::EXIT}}));
}

// The last entry option is kept in a property of the hub's members; playing again sends that
// option with the source of the new request.
TEST_F(ScreenHubTest, PlayLastReplaysTheRecordedEntryOptionUnderTheNewSource) {
  Build();
  std::vector<Hub::PlayTournamentGameData> played;
  auto subscription = playCommand->Subscribe([&](const Hub::PlayTournamentGameData& play) { played.push_back(play); });
  const auto& m = hub->GetMembers();
  // With no option recorded, the request is dropped instead of starting a game with default
  // values.
  m.playLastTournamentGameCommand->Execute({"combined_league"});
  EXPECT_TRUE(played.empty());  // nothing recorded yet

  auto option =
      std::make_shared<Tournaments::PlayMultipassTournamentGameData>(Tournaments::PlayMultipassTournamentGameData{
          .contextSource = "combined_main", .tokens = 2, .medalsMultiplier = 5});
  m.lastPlayTournamentGameData->SetValue(option);
  m.playLastTournamentGameCommand->Execute({"combined_tour_result"});
  ASSERT_EQ(played.size(), 1u);
  // Compares addresses: the recorded object itself is sent, so the new source on the next line is
  // written into it and not into a copy.
  EXPECT_EQ(played[0], option);
  EXPECT_EQ(played[0]->contextSource, "combined_tour_result");
  // Only the source changes; the multiplier recorded with the option stays 5.
  EXPECT_EQ(played[0]->medalsMultiplier, 5u);
  // The handler writes to a local vector, while the command belongs to the fixture and outlives
  // it.
  subscription->Dispose();
}
