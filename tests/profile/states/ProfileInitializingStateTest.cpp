// The initializing state alone, over members the test answers by hand: the probe loop, the
// version check and authentication it leads to, what replayed values do to a state built
// again after a sign-in, the timing of its steps, and that a disposed state answers nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/states/ProfileInitializingState.h"
#include "engine/Time.h"
#include "support/AppAnalyticsScope.h"
#include "support/LoopbackTestEnv.h"

namespace ProfileStatesTests {
namespace {

using namespace Vornek::Quintar;
namespace FRx = Vornek::Framework::Rx;
using Vornek::Framework::DateTime;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Callback = std::function<void(bool)>;

// Holds a bare state between recording members and hand-given answers. The requests and screen
// triggers it raises go into journal in call order, and the callbacks it passes out are kept in
// probes, versionChecks and retries, so a test decides when, and whether, each one is answered.
// Authentication alone answers by itself, inside the trigger, while storedPair is true. A test
// sets what should be known beforehand, calls Create, then drives the state with callbacks,
// property values and Frame, and checks the journal, the completions and the timing steps that
// reached the analytics receiver.
class ProfileInitializingStateTest : public ::testing::Test {
 protected:
  ProfileInitializingStateTest() {
    updateCommonConfig->Subscribe([this] { journal.push_back("fetch configuration"); });
    showLoading->Subscribe([this] { journal.push_back("show loading"); });
    hideLoading->Subscribe([this] { journal.push_back("hide loading"); });
    showNoInternet->Subscribe([this](const std::function<void()>& retry) {
      journal.push_back("no internet");
      retries.push_back(retry);
    });
    checkConnection->Subscribe([this](const Callback& answer) {
      journal.push_back("probe");
      probes.push_back(answer);
    });
    requestUpdateCheck->Subscribe([this](const Callback& answer) {
      journal.push_back("version check");
      versionChecks.push_back(answer);
    });
    authenticate->Subscribe([this] {
      journal.push_back("authenticate");
      // The credentials land before the trigger returns, so the call that led to authentication
      // has already delivered them when it comes back. A second request brings a new pointer with
      // the same id and token, and the sign-in test counts on that being noticed as a new value.
      if (storedPair) authData->SetValue(std::make_shared<const AuthenticationData>("p-1", "t-1"));
    });
  }
  // The state goes first, while the members it was built on still exist; it is null if a test did
  // not call Create. The triggers follow, dropping the lambdas that captured this fixture before
  // its vectors are destroyed.
  ~ProfileInitializingStateTest() override {
    if (state) state->Dispose();
    for (auto* member : std::initializer_list<::Rx::IDisposable*>{
             updateCommonConfig.get(), showNoInternet.get(), checkConnection.get(), requestUpdateCheck.get(),
             showLoading.get(), hideLoading.get(), authenticate.get(), configFailed.get()})
      member->Dispose();
  }

  // The state reacts during this call: the first probe is already waiting when it returns, and
  // with a configuration present so is a version check. Values meant to be found at start-up,
  // startLoading included, are therefore set beforehand.
  void Create() {
    state = ProfileInitializingState::Create({
        .updateCommonConfig = updateCommonConfig,
        .commonConfiguration = configuration,
        .showNoInternetConnectionScreenEvent = showNoInternet,
        .checkInternetConnectionEvent = checkConnection,
        .requestMandatoryUpdateCheck = requestUpdateCheck,
        .continuousUpdateCheckAllowed = continuousAllowed,
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .authenticateUserTrigger = authenticate,
        .authData = authData,
        .onCompleteState = [this] { ++completions; },
        .analytics = analytics,
        .lastStepFinishDateTime = lastStep,
        .startLoadingDateTime = startLoading,
        .commonConfigUpdateFailed = configFailed,
    });
  }
  // Completion is put off to the next frame, so tests look at completions on both sides of this
  // call.
  void Frame() { env.runtime.StepFrame(0.02); }
  static Data::CommonConfigurationPtr AConfiguration() { return std::make_shared<const Data::CommonConfiguration>(); }
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const auto& event : analyticsScope.receiver->Named("first_loading_time"))
      steps.push_back(event.data.At("step").ToString());
    return steps;
  }

  // Declared first, so it is built before the members below that read the engine's clock and is
  // destroyed after them.
  TestSupport::LoopbackTestEnv env;                            // a runtime on a folder of its own, its log captured
  TestSupport::AppAnalyticsScope analyticsScope{"p-1", true};  // the timing steps are sent
  std::shared_ptr<Analytics::QuintarAnalyticsService> analytics = analyticsScope.facade;

  std::shared_ptr<FRx::ReactiveTrigger> updateCommonConfig = std::make_shared<FRx::ReactiveTrigger>();
  // Starts without a configuration, which is the state of a first start-up. A test that sets one
  // before Create gets the version check without answering a probe.
  std::shared_ptr<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>> configuration =
      std::make_shared<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>>();
  std::shared_ptr<ProfileInitializingState::RetryEvent> showNoInternet =
      std::make_shared<ProfileInitializingState::RetryEvent>();
  std::shared_ptr<ProfileInitializingState::CheckEvent> checkConnection =
      std::make_shared<ProfileInitializingState::CheckEvent>();
  std::shared_ptr<ProfileInitializingState::CheckEvent> requestUpdateCheck =
      std::make_shared<ProfileInitializingState::CheckEvent>();
  // Starts false so that the switch to true after a version check without a required update can be
  // seen.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> continuousAllowed =
      std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<FRx::ReactiveTrigger> showLoading = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> hideLoading = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> authenticate = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<AuthenticationDataPtr>> authData =
      std::make_shared<::Rx::ReactiveProperty<AuthenticationDataPtr>>();
  DateTime startLoading = Engine::Time::UtcNow();
  std::shared_ptr<::Rx::ReactiveProperty<DateTime>> lastStep =
      std::make_shared<::Rx::ReactiveProperty<DateTime>>(Engine::Time::UtcNow());
  std::shared_ptr<FRx::ReactiveTrigger> configFailed = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<ProfileInitializingState> state;

  bool storedPair = true;  // authentication finds credentials at once
  std::vector<std::string> journal;
  // These copies outlive the state, which lets a test call them after Dispose as a late answer
  // would.
  std::vector<Callback> probes;
  std::vector<Callback> versionChecks;
  std::vector<std::function<void()>> retries;
  int completions = 0;
};

TEST_F(ProfileInitializingStateTest, TheGatesRunInOrderAndCompleteOneFrameAfterTheCredentials) {
  Create();
  ASSERT_EQ(probes.size(), 1u);
  probes[0](true);
  configuration->SetValue(AConfiguration());
  ASSERT_EQ(versionChecks.size(), 1u);
  EXPECT_FALSE(continuousAllowed->Value());
  // False means that no update is required. This one call allows the continuous check, asks for
  // authentication and receives the credentials, leaving only the completion outstanding.
  versionChecks[0](false);
  EXPECT_TRUE(continuousAllowed->Value());
  // The whole journal is compared, so a repeated or additional step fails as well as a wrong
  // order.
  EXPECT_EQ(journal, (std::vector<std::string>{"probe", "fetch configuration", "version check", "authenticate"}));
  EXPECT_EQ(completions, 0);
  Frame();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Steps(), std::vector<std::string>{"authorize_finished"});
}

TEST_F(ProfileInitializingStateTest, EachFailedProbeIsTimedAndClosingTheScreenProbesAgainBehindTheLoadingScreen) {
  Create();
  // Each failure followed by a retry adds four entries: hide loading, no internet, show loading,
  // probe. With the first probe and the final fetch, two failures make 1 + 2 * 4 + 1 = 10.
  probes[0](false);
  ASSERT_EQ(retries.size(), 1u);
  retries[0]();
  probes[1](false);
  retries[1]();
  probes[2](true);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"probe", "hide loading", "no internet", "show loading", "probe", "hide loading",
                                      "no internet", "show loading", "probe", "fetch configuration"}));
  // Three probes give two steps, because the successful one is not reported as a failure.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"no_internet_detected", "no_internet_detected"}));
}

TEST_F(ProfileInitializingStateTest, StepsAreTimedFromTheLastStepAndTheStartOfLoadingThenMoveTheLastStep) {
  startLoading = Engine::Time::UtcNow() - std::chrono::seconds(5);
  lastStep->SetValue(Engine::Time::UtcNow() - std::chrono::seconds(2));
  Create();
  // Half a second on top of the 2 and 5 seconds set above gives 2.5 and 5.5, which also shows that
  // fractions are kept.
  env.runtime.StepFrame(0.5);
  probes[0](false);
  const auto sent = analyticsScope.receiver->Named("first_loading_time");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data.At("duration").ToString(), "2.5");
  EXPECT_EQ(sent[0].data.At("duration_total").ToString(), "5.5");
  EXPECT_EQ(sent[0].data.At("event_category").ToString(), "system");
  // The exact comparison works because no frame is stepped between the report and this read.
  EXPECT_EQ(lastStep->Value(), Engine::Time::UtcNow());
}

TEST_F(ProfileInitializingStateTest, AStateBuiltAgainAfterASignInReactsToWhatIsKnownAndCompletesTwice) {
  authData->SetValue(std::make_shared<const AuthenticationData>("p-1", "t-1"));
  configuration->SetValue(AConfiguration());
  Create();
  // The credentials already present are reported during Create, before any version check has been
  // answered.
  EXPECT_EQ(Steps(), std::vector<std::string>{"authorize_finished"});
  ASSERT_EQ(versionChecks.size(), 1u);
  versionChecks[0](false);  // authentication reads the stored pair again: a new object
  EXPECT_EQ(Steps(), (std::vector<std::string>{"authorize_finished", "authorize_finished"}));
  EXPECT_EQ(completions, 0);
  Frame();
  // Both sets of credentials arrived before this frame and each scheduled its own completion, so
  // the count goes from 0 to 2 at once.
  EXPECT_EQ(completions, 2);
}

TEST_F(ProfileInitializingStateTest, ARequiredUpdateAuthenticatesNobody) {
  Create();
  probes[0](true);
  configuration->SetValue(AConfiguration());
  // True means an update is required, and the flow stops here: no authentication, and the
  // continuous check stays disallowed.
  versionChecks[0](true);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "authenticate"), 0);
  EXPECT_FALSE(continuousAllowed->Value());
}

TEST_F(ProfileInitializingStateTest, AFailedFetchOffersTheRetryOnlyUntilAConfigurationIsSeen) {
  Create();
  probes[0](true);
  configFailed->Notify();
  ASSERT_EQ(retries.size(), 1u);
  EXPECT_EQ(journal.back(), "no internet");
  // The retry starts over with a new probe instead of fetching straight away, hence the second
  // entry in probes.
  retries[0]();
  ASSERT_EQ(probes.size(), 2u);
  probes[1](true);
  configuration->SetValue(AConfiguration());
  configFailed->Notify();  // a later refresh failing changes nothing here
  EXPECT_EQ(retries.size(), 1u);
}

TEST_F(ProfileInitializingStateTest, ADisposedStateAnswersNothing) {
  storedPair = false;
  Create();
  probes[0](false);
  state->Dispose();
  // Clears what the live state recorded, so any entry found at the end was caused after Dispose.
  journal.clear();
  retries[0]();     // the screen closed after the state went
  probes[0](true);  // a probe answering late
  configuration->SetValue(AConfiguration());
  configFailed->Notify();
  authData->SetValue(std::make_shared<const AuthenticationData>("p-2", "t-2"));
  // Gives a completion wrongly scheduled by the credentials above the frame it would need; without
  // it the zero below would prove little.
  Frame();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(completions, 0);
}

TEST_F(ProfileInitializingStateTest, AStateDisposedBeforeTheNextFrameNeverCompletes) {
  configuration->SetValue(AConfiguration());
  Create();
  versionChecks[0](false);
  // Here the credentials have already arrived and the completion is waiting for its frame, so
  // Dispose has to cancel pending work and not just end subscriptions.
  state->Dispose();
  Frame();
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace ProfileStatesTests
