// The profile entity's start-up against the backend stand-in on the virtual clock: the
// gates in order up to the gaming-state hand-off, their failures and recoveries, and the
// re-initialisations of sign-out, sign-in and removal, which replace the states (and the
// remote configuration) but never the services.
#include <gtest/gtest.h>

#include "ProfileEntityFixture.h"
#include "app/profile/authentication/AuthenticationPm.h"
#include "app/ui/hub/MandatoryUpdateScreenView.h"
#include "engine/Application.h"
#include "framework/startup/DeletedAccountScreenView.h"

namespace ProfileStatesTests {
namespace {

using Authentication::AuthenticationPm;
using Vornek::Framework::DeletedAccountScreenView;
using Vornek::Framework::Networking::AuthenticationData;

class ProfileEntityEndToEndTest : public ProfileEntityFixture {
 protected:
  // The fixture appends a weak reference for each state built and never removes one, so the count
  // is cumulative: a sign-out after the first hand-off is awaited as 2, although the first state
  // is gone.
  bool HandedOver(size_t count) {
    return RunUntil([&] { return GamingStates() == count; });
  }
};

TEST_F(ProfileEntityEndToEndTest, AFirstRunPassesEveryGateAndHandsTheNewPlayerToTheGamingState) {
  Create();
  ASSERT_TRUE(HandedOver(1));
  EXPECT_EQ(Posts("config/common"), 1u);
  EXPECT_EQ(Posts("profile/create"), 1u);

  const auto& ctx = Gaming()->GetCtx();
  const auto auth = ctx.authData->Value();
  ASSERT_NE(auth, nullptr);
  // The pair goes into the preferences so that a later start can sign in with it instead of
  // creating an account.
  EXPECT_EQ(Engine::Preferences::GetString(AuthenticationPm::USER_ID_KEY), auth->userId);
  EXPECT_EQ(Engine::Preferences::GetString(AuthenticationPm::AUTHENTICATION_TOKEN_KEY), auth->token);
  EXPECT_EQ(ctx.localKeyValueStorage->OwnerId(), auth->userId);
  EXPECT_EQ(amplitude->Calls().LastCallTo("SetUserId")->args, std::vector<std::string>{auth->userId});
  EXPECT_EQ(ironSource->Calls().LastCallTo("SetDynamicUserId")->args, std::vector<std::string>{auth->userId});
  ASSERT_NE(ctx.remoteConfigService, nullptr);
  ASSERT_NE(ctx.commonConfiguration->Value(), nullptr);
  EXPECT_TRUE(ctx.applicationUpdateState->Value());
  EXPECT_TRUE(ctx.systemNotificationsDisabled->Value());
  // Only two steps so far: the hand-off has just happened, and the next step is logged by the
  // gaming state once its location check passes.
  EXPECT_EQ(TimedSteps(), (std::vector<std::string>{"startup_start_initialize", "authorize_finished"}));
  // The sign-up's own show and hide, and the gaming state's for its location check.
  EXPECT_EQ(shows, hides + 1);
}

TEST_F(ProfileEntityEndToEndTest, ARunWithAStoredPairSignsItInWithoutANewAccount) {
  const auto account = backend.NewAccount();
  StorePair(account.id, account.token);
  // Counted after the account exists, so a request logged while the test set it up is not taken
  // for a sign-up by the entity.
  const size_t createsBefore = Posts("profile/create");
  Create();
  ASSERT_TRUE(HandedOver(1));
  EXPECT_EQ(Posts("profile/create"), createsBefore);
  EXPECT_EQ(GamingPlayer(), account.id);
  EXPECT_EQ(TimedSteps(), (std::vector<std::string>{"startup_start_initialize", "authorize_finished"}));
}

TEST_F(ProfileEntityEndToEndTest, NoConnectionLoopsThroughTheNoInternetScreenUntilTheProbeSucceeds) {
  probe.Loopback(1);  // nothing listens there
  Create();
  ASSERT_TRUE(RunUntil([&] { return NoInternetScreens().size() == 1; }));
  // The loading screen is hidden for the no-internet screen, and closing that screen shows it
  // again for the retry, hence one hide here and one show below.
  EXPECT_EQ(hides, 1);
  ASSERT_TRUE(CloseNoInternetScreen());
  EXPECT_EQ(shows, 1);
  ASSERT_TRUE(RunUntil([&] { return NoInternetScreens().size() == 1; }));
  // The probe comes before the configuration, so two failed probes leave no request at the
  // backend.
  EXPECT_EQ(Posts("config/common"), 0u);

  // The probe must be redirected before the close, because closing the screen starts the retry.
  probe.Loopback(backend->Port());
  ASSERT_TRUE(CloseNoInternetScreen());
  ASSERT_TRUE(HandedOver(1));
  EXPECT_EQ(Posts("config/common"), 1u);
  // One detection comes from the first probe and one from the retry after the first close; the
  // second retry succeeds and adds none.
  EXPECT_EQ(TimedSteps(), (std::vector<std::string>{"startup_start_initialize", "no_internet_detected",
                                                    "no_internet_detected", "authorize_finished"}));
}

TEST_F(ProfileEntityEndToEndTest, AStandInAnswering503ShowsTheNoInternetScreenAndTheRetryRecovers) {
  // The fault covers every path for 20 virtual seconds, so attempts at about 0, 5 and 10 seconds
  // all fail. Here the probe passes and the configuration request itself brings up the screen.
  backend->Faults().Add(Backend::Fault::Parse("*:status=503,seconds=20", backend.Now()));
  Create();
  RunOut();  // three attempts, five seconds apart
  EXPECT_EQ(Posts("config/common"), 3u);
  ASSERT_EQ(NoInternetScreens().size(), 1u);
  EXPECT_EQ(GamingStates(), 0u);
  EXPECT_EQ(Posts("profile/create"), 0u);

  RunOut(10);  // the fault is over
  ASSERT_TRUE(CloseNoInternetScreen());
  ASSERT_TRUE(HandedOver(1));
  // Three failed attempts and the one that succeeded after the close.
  EXPECT_EQ(Posts("config/common"), 4u);
  EXPECT_EQ(Posts("profile/create"), 1u);
  EXPECT_TRUE(NoInternetScreens().empty());
}

TEST_F(ProfileEntityEndToEndTest, ARequiredUpdateStopsBeforeAuthenticationAndEndsTheRefreshes) {
  // Create passes a fixed version in its metadata, so it is the engine's application version that
  // the update gate compares.
  Engine::Application::SetVersion("0.9.9");
  Create();
  RunOut();
  EXPECT_EQ(undestructableUiRoot->GetComponentsInChildren<UI::MandatoryUpdateScreenView>(true).size(), 1u);
  EXPECT_EQ(Posts("profile/create"), 0u);
  EXPECT_EQ(GamingStates(), 0u);
  // The configuration's three-minute refresh is off for good.
  env.runtime.StepFrame(200);
  // The 200 seconds above exceed the 180-second refresh interval; a refresh still running would be
  // answered here and raise the count to 2.
  RunOut();
  EXPECT_EQ(Posts("config/common"), 1u);
}

TEST_F(ProfileEntityEndToEndTest, AnUpdateFoundWhileTheRemoteConfigurationLoadsBuildsNoGamingState) {
  // The held answer parks start-up inside the remote configuration load, after the version gate
  // has passed and before the hand-off.
  remoteConfig->Answers().SetDefault("FetchAsync", Sdk::Reply::Hold());
  Create();
  // The version may change only once the fetch is pending. Changed earlier, the first
  // configuration answer could already stop start-up, which is the previous test's case.
  ASSERT_TRUE(RunUntil([&] { return remoteConfig->Calls().CountOf("FetchAsync") == 1; }));
  // The configuration's refresh now finds the running version too old.
  Engine::Application::SetVersion("0.9.9");
  env.runtime.StepFrame(180);
  RunOut();
  ASSERT_EQ(undestructableUiRoot->GetComponentsInChildren<UI::MandatoryUpdateScreenView>(true).size(), 1u);
  // Without the release the last check would prove nothing: the parked start-up has to resume and
  // find that an update is now required.
  remoteConfig->Answers().ReleaseHeld("FetchAsync");
  RunOut();
  EXPECT_EQ(GamingStates(), 0u);
}

TEST_F(ProfileEntityEndToEndTest, SignOutAndSignInGoBackThroughTheGatesWithTheSameServices) {
  Create();
  ASSERT_TRUE(HandedOver(1));
  const std::string firstPlayer = GamingPlayer();
  std::weak_ptr<ProfileGamingState> first = Gaming();
  std::weak_ptr<Vornek::Framework::FirebaseRemoteConfigService> firstRemoteConfig =
      first.lock()->GetCtx().remoteConfigService;
  // Compares services by address and keeps none alive. The remote configuration is left out
  // because each re-initialisation replaces it.
  auto services = [](const ProfileGamingState::Ctx& ctx) {
    return std::vector<const void*>{ctx.analytics.get(),
                                    ctx.advertisementService.get(),
                                    ctx.notificationsService.get(),
                                    ctx.localKeyValueStorage.get(),
                                    ctx.authData.get(),
                                    ctx.commonConfiguration.get()};
  };
  const auto firstServices = services(first.lock()->GetCtx());

  first.lock()->GetCtx().signOutTrigger->Notify();
  // Checked without a frame in between: the state is disposed before Notify returns, even if
  // something still holds it. The zero-time frame further down lets the last references go, and
  // then it must have expired.
  EXPECT_TRUE(first.expired() || first.lock()->IsDisposed());
  ASSERT_TRUE(HandedOver(2));
  const std::string secondPlayer = GamingPlayer();
  EXPECT_NE(secondPlayer, firstPlayer);
  EXPECT_EQ(Posts("profile/create"), 2u);
  EXPECT_EQ(Gaming()->GetCtx().localKeyValueStorage->OwnerId(), secondPlayer);
  EXPECT_EQ(services(Gaming()->GetCtx()), firstServices);
  env.runtime.StepFrame(0);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(firstRemoteConfig.expired()) << "the replaced remote configuration stayed with the entity";

  // Sign in to an account bound to an e-mail: two completions in one frame, one gaming state.
  const auto bound = backend.NewAccount();
  // The bind request has to come first, since it mails the code that the confirmation reads back.
  backend.Call("profile/bind-email", {{"id", bound.id}, {"token", bound.token}, {"email", "neo@example.com"}});
  backend.Call("profile/confirm-email-bind", {{"id", bound.id},
                                              {"token", bound.token},
                                              {"code", backend->Mail().LastCodeFor("neo@example.com").value_or(0)},
                                              {"pwd", "secret-pw"}});
  std::vector<OperationState> states;
  Gaming()->GetCtx().signInEvent->Notify({"neo@example.com", "secret-pw"},
                                         [&](OperationState state) { states.push_back(state); });
  ASSERT_TRUE(HandedOver(3));
  // HandedOver returns as soon as the third state exists. Running on gives the second completion
  // time to build a fourth, which the next line rules out.
  RunOut();
  EXPECT_EQ(GamingStates(), 3u);
  EXPECT_EQ(states.back(), OperationState::Success);
  EXPECT_EQ(GamingPlayer(), bound.id);
  EXPECT_EQ(services(Gaming()->GetCtx()), firstServices);

  // One of each service for the whole run.
  EXPECT_EQ(oneSignal->Calls().CountOf("Initialize"), 1u);
  EXPECT_EQ(ironSource->Calls().CountOf("Init"), 1u);
  EXPECT_EQ(amplitude->Calls().CountOf("Init"), 1u);
  // Each pass through the gates asked for a fresh remote configuration (a sign-in twice).
  EXPECT_GE(remoteConfig->Calls().CountOf("FetchAsync"), 4u);
}

TEST_F(ProfileEntityEndToEndTest, AnEmptyPlayerIdReachesNeitherTheStoreNorAnalytics) {
  Create();
  ASSERT_TRUE(HandedOver(1));
  const std::string player = GamingPlayer();
  const size_t userIds = amplitude->Calls().CountOf("SetUserId");
  // Only the id is empty, the token is not. The checks follow without a frame, so they cover what
  // the subscribers do during SetValue.
  Gaming()->GetCtx().authData->SetValue(std::make_shared<const AuthenticationData>("", "t-empty"));
  EXPECT_EQ(Gaming()->GetCtx().localKeyValueStorage->OwnerId(), player);
  EXPECT_EQ(amplitude->Calls().CountOf("SetUserId"), userIds);
}

TEST_F(ProfileEntityEndToEndTest, ARemovedAccountEndsTheGamingStateAtOnceAndContinuingMakesANewOne) {
  Create();
  ASSERT_TRUE(HandedOver(1));
  const std::string removedPlayer = GamingPlayer();
  std::weak_ptr<ProfileGamingState> removed = Gaming();
  std::vector<OperationState> states;
  removed.lock()->GetCtx().removeProfileEvent->Notify([&](OperationState state) { states.push_back(state); });
  // The callback may report other states first, so the wait is for the last one to be Success.
  ASSERT_TRUE(RunUntil([&] { return !states.empty() && states.back() == OperationState::Success; }));
  EXPECT_TRUE(removed.expired() || removed.lock()->IsDisposed());
  auto screens = uiRoot->GetComponentsInChildren<DeletedAccountScreenView>(true);
  ASSERT_EQ(screens.size(), 1u);
  // Still the removed state's entry: unlike a sign-out, a removal builds nothing new until the
  // player continues.
  EXPECT_EQ(GamingStates(), 1u);

  screens[0]->continueButton->Click();
  ASSERT_TRUE(HandedOver(2));
  EXPECT_NE(GamingPlayer(), removedPlayer);
  // The first start and the continue each created an account, so the removed player's stored pair
  // was not used again.
  EXPECT_EQ(Posts("profile/create"), 2u);
}

}  // namespace
}  // namespace ProfileStatesTests
