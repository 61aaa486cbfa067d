// The real profile, configuration, onboarding and server-analytics clients against the
// backend stand-in in-process, on the virtual clock: what one call changes, the next sees.
#include <gtest/gtest.h>

#include "app/profile/api/CommonApiClient.h"
#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/api/TutorialApiClient.h"
#include "framework/analytics/AnalyticsApiClient.h"
#include "support/BackendFixture.h"
#include "ProfileTestEnv.h"

using namespace Vornek::Quintar;
using Vornek::Framework::Analytics::AnalyticsApiClient;
using Vornek::Framework::Async::Task;
using Vornek::Framework::Analytics::ConfirmServerAnalyticEventRequestData;

namespace ProfileTests {
namespace {

// API clients run here against an in-process backend, and the virtual clock stands in for real
// waiting. The fixture owns both: a test opens an account, builds a client with its credentials,
// drives each task to its end through Await and reads the changed state back with a later call.
// Purchases skip the clients and go to the backend directly. The last test does without the
// fixture, because it has to create the backend twice over one database file.
class StandIn : public ::testing::Test {
 protected:
  // Every call builds a separate client with its own credentials property. A test that receives a
  // new token must therefore build another client to use it.
  std::shared_ptr<ProfileApiClient> Profile(const TestSupport::BackendCredentials& who) {
    return std::make_shared<ProfileApiClient>(backend.BaseUrl(), SignedIn(who.id, who.token));
  }
  // Completes the task on the virtual clock and returns its result (fails the test on a fault).
  template <class T>
  T Await(Task<T> task) {
    // The task has to be driven to its end before its result is read. The checks are EXPECT
    // because ASSERT returns without a value and does not compile in a function that returns T.
    env.Complete(task);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(FaultText(task), "");
    return task.GetResult();
  }
  // Overload resolution prefers this plain overload for Task<void>, so calls without a result are
  // awaited in the same way as the others.
  void Await(Task<void> task) {
    env.Complete(task);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(FaultText(task), "");
  }
  // A debug store purchase of the product, straight through the stand-in's router.
  void Buy(const TestSupport::BackendCredentials& who, const std::string& sku, const std::string& transaction) {
    auto answer = backend.Call("shop/iap/debug-purchase", {{"id", who.id},
                                                            {"token", who.token},
                                                            {"transaction_id", transaction},
                                                            {"sku_id", sku},
                                                            {"currency_code", "USD"},
                                                            {"localized_price", 2299}});
    // ASSERT leaves only this helper, not the test that called it. The failure is still recorded,
    // with the whole answer as its message.
    ASSERT_EQ(answer["success"], true) << answer.dump();
  }

  // Members are built in this order and destroyed in reverse, so the environment exists for the
  // whole life of the backend.
  ProfileTestEnv env;
  TestSupport::BackendFixture backend;
};

TEST_F(StandIn, NewAccountTokenWorksAndAWrongOneIsRefused) {
  auto player = backend.NewAccount();
  auto profile = Await(Profile(player)->GetProfileAsync());
  ASSERT_TRUE(profile);
  // rfind with position 0 can match only at the start, so a result of 0 means that the name begins
  // with "Player".
  EXPECT_EQ(profile->name.rfind("Player", 0), 0u);
  ASSERT_TRUE(profile->items);
  EXPECT_EQ(profile->items->ticket, 3u);
  EXPECT_EQ(profile->onboardingStatus, "created");

  // The id is real and only the token is wrong. The task is completed by hand because Await would
  // fail the test on the very fault that is expected here.
  auto wrong = Profile({player.id, "not-the-token"})->GetProfileAsync();
  env.Complete(wrong);
  EXPECT_NE(FaultText(wrong).find("Code: token_invalid Message: Bad token"), std::string::npos) << FaultText(wrong);
}

TEST_F(StandIn, BalanceChangedByOneCallIsSeenByTheNext) {
  auto player = backend.NewAccount();
  auto tutorial = std::make_shared<TutorialApiClient>(backend.BaseUrl(), SignedIn(player.id, player.token));
  Await(tutorial->CompleteTutorialGameStepAsync(800));
  auto table = Await(tutorial->GetTutorialGameResultsAsync());
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table[0]->id, player.id);
  EXPECT_EQ(table[0]->score, 800u);

  auto client = Profile(player);
  // The reward shown in the results table must equal the token balance that another client reads
  // from the profile.
  EXPECT_EQ(Await(client->GetProfileAsync())->items->token, table[0]->reward);

  Buy(player, "tokens_25", "T-1");
  auto amounts = Await(client->GetWithdrawalAvailableItems());
  EXPECT_EQ(amounts->token, 26.0);
  // The balance is 26 before this call. Taking 12.5 away leaves the 13.5 checked below, and the
  // same 12.5 appears as the withdrawn sum.
  Await(client->WithdrawAsync({.email = "pay@example.com", .amount = 12.5}));
  auto profile = Await(client->GetProfileAsync());
  EXPECT_EQ(profile->items->token, 13.5);
  EXPECT_EQ(profile->withdrawSum, 12.5);
  EXPECT_TRUE(profile->isPayer);
}

TEST_F(StandIn, EmailBindingReplacesTheCredentials) {
  auto player = backend.NewAccount();
  auto client = Profile(player);
  Await(client->SignUpAsync("neo@example.com"));
  // The code is read from the backend's own mail record, so it must be fetched after the sign-up
  // call has completed.
  auto code = backend->Mail().LastCodeFor("neo@example.com");
  ASSERT_TRUE(code);
  auto confirmed = Await(client->SendEmailCodeAsync({*code, "pw-neo-1"}));
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->id, player.id);

  // Confirmation keeps the id but answers with a token, so a client is built from that answer
  // instead of reusing the first one.
  auto bound = Profile({confirmed->id, confirmed->token});
  EXPECT_TRUE(Await(bound->GetProfileAsync())->validated);
  auto changed = Await(bound->ChangePasswordAsync({"pw-neo-1", "pw-neo-2"}));
  ASSERT_TRUE(changed);
  // The password change answers with a token as well. Pairing it with the original id shows that
  // the account is still the same one and still validated.
  EXPECT_TRUE(Await(Profile({player.id, changed->token})->GetProfileAsync())->validated);
}

TEST_F(StandIn, SenderRetriesThroughAFaultOnDemand) {
  // The fault covers the first two calls, so the third attempt gets the real configuration.
  backend->Faults().Add(Backend::Fault::Parse("config/common:status=503,calls=2", backend.Now()));
  auto client = std::make_shared<CommonApiClient>(backend.BaseUrl());
  auto task = client->GetUserConfigAsync();
  // Complete returns the virtual seconds it took. Two waits of 5 between three attempts make at
  // least 10, hence the lower bound below.
  double seconds = env.Complete(task);
  ASSERT_EQ(FaultText(task), "");
  ASSERT_TRUE(task.GetResult());
  EXPECT_EQ(task.GetResult()->tournamentId, "combined-main");
  ASSERT_TRUE(task.GetResult()->minVersion && task.GetResult()->minVersion->android);
  EXPECT_EQ(task.GetResult()->minVersion->android->hard, "1.0.0");
  EXPECT_GE(seconds, 10) << "two retry waits of 5 virtual seconds";
}

TEST_F(StandIn, SessionsFollowTheVirtualClock) {
  auto client = Profile(backend.NewAccount());
  EXPECT_EQ(Await(client->UpdateSession())->sessionId, 1u);
  // One minute later the session is still number 1. The following step of 31 * 60 = 1860 seconds
  // is long enough to open number 2.
  env.runtime.StepFrame(60);
  EXPECT_EQ(Await(client->UpdateSession())->sessionId, 1u);
  env.runtime.StepFrame(31 * 60);
  EXPECT_EQ(Await(client->UpdateSession())->sessionId, 2u);
}

TEST_F(StandIn, ServerAnalyticsEventsAreHandedOutAndConfirmed) {
  auto player = backend.NewAccount();
  // The purchase gives the backend exactly one event to hand out.
  Buy(player, "tokens_25", "T-2");
  auto client = std::make_shared<AnalyticsApiClient>(backend.BaseUrl(), SignedIn(player.id, player.token));
  auto events = Await(client->GetServerAnalyticEventsAsync(32));
  ASSERT_TRUE(events);
  ASSERT_EQ(events->size(), 1u);
  EXPECT_EQ(events->at(0).type, "server_purchase_credited");
  ConfirmServerAnalyticEventRequestData confirm;
  // The event is confirmed by the number it was handed out with. After that, the same request
  // returns an empty list, not a null one.
  confirm.no = events->at(0).no;
  Await(client->ConfirmServerAnalyticsEventSendingAsync(confirm));
  EXPECT_TRUE(Await(client->GetServerAnalyticEventsAsync(32))->empty());
}

TEST(StandInRestart, AccountOutlivesTheStandIn) {
  ProfileTestEnv env;
  // The file lies in the environment's folder, which outlives both backends, so the second one
  // opens what the first one left.
  const std::string file = (env.folder() / "backend" / "backend.sqlite").string();
  // Declared outside the inner scope so that the credentials survive the first backend.
  TestSupport::BackendCredentials player;
  {
    // This backend is destroyed at the closing brace, after the client declared below it and
    // before the second one opens the same file.
    TestSupport::BackendFixture first(file);
    player = first.NewAccount();
    auto client = std::make_shared<ProfileApiClient>(first.BaseUrl(), SignedIn(player.id, player.token));
    auto renamed = client->ChangeNameAsync("Survivor");
    env.Complete(renamed);
    ASSERT_EQ(FaultText(renamed), "");
  }
  TestSupport::BackendFixture second(file);
  // The address comes from the second backend, so a new client is needed; the credentials are the
  // ones issued by the first.
  auto client = std::make_shared<ProfileApiClient>(second.BaseUrl(), SignedIn(player.id, player.token));
  auto profile = client->GetProfileAsync();
  env.Complete(profile);
  ASSERT_EQ(FaultText(profile), "");
  EXPECT_EQ(profile.GetResult()->name, "Survivor");
}

}  // namespace
}  // namespace ProfileTests
