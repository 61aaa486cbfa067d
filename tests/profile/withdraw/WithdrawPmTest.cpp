// Payouts and withdrawable amounts against the backend stand-in in-process, on the virtual
// clock: balances move here and on the server only together, a refused amount sends nothing,
// a payout is never sent twice, and its address never reaches the log.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/profile/withdraw/WithdrawPm.h"
#include "profile/api/ProfileTestEnv.h"
#include "support/AppAnalyticsScope.h"
#include "support/BackendFixture.h"

namespace WithdrawTests {
namespace {

using namespace Vornek::Quintar;
using Vornek::Quintar::Withdraw::WithdrawPm;
namespace FRx = Vornek::Framework::Rx;
using States = std::vector<OperationState>;
using State = OperationState;

constexpr const char* kPayPal = "payout.person@example.com";

// Wires one payout model to in-memory balances and to a backend account of its own. Tests raise
// the events as a screen would, call Run to let requests finish, then compare the local balances
// with the server's.
class WithdrawPmTest : public ::testing::Test {
 protected:
  // The account and its credentials must exist before the model is created, since the API client
  // is built from them. Each request for the no-internet screen is kept in retries, so a test can
  // close that screen whenever it wants by calling the stored function.
  WithdrawPmTest() {
    player = backend.NewAccount();
    authData = ProfileTests::SignedIn(player.id, player.token);
    SetServerTokens(40);
    noInternet->Subscribe([this](const std::function<void()>& retry) { retries.push_back(retry); });
    CreatePm(backend.BaseUrl());
  }
  // The order matters: the model goes first, then one frame runs, and only then are the events it
  // was given disposed. Members such as the backend and the environment are destroyed after this
  // body, so they are still usable here.
  ~WithdrawPmTest() override {
    pm->Dispose();
    pm.reset();
    env.runtime.StepFrame(0);  // releases what the disposal dropped while the stand-in still runs
    for (auto* member : std::initializer_list<::Rx::IDisposable*>{available.get(), withdraw.get(), noInternet.get()})
      member->Dispose();
  }

  // Disposes an earlier model first, because both would listen to the same events and one payout
  // would be handled twice. The balances and events are shared with the new model, not recreated.
  void CreatePm(const std::string& host) {
    if (pm) pm->Dispose();
    pm = WithdrawPm::Create({
        .tokens = tokens,
        .withdrawSum = withdrawSum,
        .getWithdrawalAvailableItems = available,
        .withdrawEvent = withdraw,
        .profileApiClient = std::make_shared<ProfileApiClient>(host, authData),
        .showNoInternetConnectionScreenEvent = noInternet,
        .analytics = analytics.facade,
    });
  }
  // Every state reported for this payout, including those of a later retry, is appended to states
  // in order of arrival.
  void Withdraw(double amount) {
    withdraw->Notify({.email = kPayPal, .amount = amount}, [this](OperationState s) { states.push_back(s); });
  }
  // I/O settled and every retry wait of the sender run out.
  void Run() { env.Settle(ProfileTests::kRetryWindowSeconds); }

  // The table holds hundredths of a token: 40 is stored as 4000, and the profile request reads it
  // back as 40.
  void SetServerTokens(int64_t tokens) {
    backend->Routes().Locked([&](Backend::Database& db) {
      db.Run("UPDATE accounts SET tokens = ? WHERE id = ?", tokens * 100, player.id);
    });
  }
  // Reads the account through the public API and not from the table, so the values come in the
  // units a client sees.
  Backend::Json ServerProfile() {
    return backend.Call("profile/info", {{"id", player.id}, {"token", player.token}})["result"];
  }
  // Checks both sides in one call, so a balance that moved on only one of them is caught. The
  // comparison is exact, which suits amounts such as 12.5 that a double holds without rounding.
  void ExpectBalances(double local, double localWithdrawn, double server, double serverWithdrawn) {
    EXPECT_EQ(tokens->Value(), local);
    EXPECT_EQ(withdrawSum->Value(), localWithdrawn);
    auto profile = ServerProfile();
    EXPECT_EQ(profile["items"]["token"], server);
    EXPECT_EQ(profile["withdraw_sum"], serverWithdrawn);
  }
  void ExpectNothingSecretLogged() {
    std::string log = env.AllText();
    EXPECT_EQ(log.find(kPayPal), std::string::npos) << log;
    EXPECT_EQ(log.find(player.token), std::string::npos) << log;
  }

  ProfileTests::ProfileTestEnv env;
  TestSupport::BackendFixture backend;
  TestSupport::AppAnalyticsScope analytics;
  TestSupport::BackendCredentials player;
  std::shared_ptr<ProfileTests::AuthProperty> authData;

  // Must equal the amount given to SetServerTokens in the constructor, or the two sides would
  // differ before a payout starts.
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(40);
  // Starts at 10 while the server's sum is 0. The difference shows that a payout adds to the local
  // sum and does not copy the server's: 10 + 12.5 gives 22.5 here and 12.5 there.
  std::shared_ptr<::Rx::ReactiveProperty<double>> withdrawSum = std::make_shared<::Rx::ReactiveProperty<double>>(10);
  std::shared_ptr<FRx::ReactiveEvent<WithdrawPm::AvailableItemsCallback>> available =
      std::make_shared<FRx::ReactiveEvent<WithdrawPm::AvailableItemsCallback>>();
  std::shared_ptr<FRx::ReactiveEvent<Data::WithdrawData, WithdrawPm::StateCallback>> withdraw =
      std::make_shared<FRx::ReactiveEvent<Data::WithdrawData, WithdrawPm::StateCallback>>();
  std::shared_ptr<WithdrawPm::RetryEvent> noInternet = std::make_shared<WithdrawPm::RetryEvent>();
  std::shared_ptr<WithdrawPm> pm;

  States states;
  std::vector<std::function<void()>> retries;
};

TEST_F(WithdrawPmTest, AcceptedPayoutMovesTheBalancesHereAndOnTheServer) {
  Withdraw(12.5);
  // InProgress arrives inside the notification itself, before any I/O has been settled.
  EXPECT_EQ(states, States{State::InProgress});
  Run();
  EXPECT_EQ(states, (States{State::InProgress, State::Success}));
  // Tokens go from 40 to 27.5 on both sides.
  ExpectBalances(27.5, 22.5, 27.5, 12.5);
  EXPECT_EQ(analytics.Field("withdraw_request", "withdraw_sum"), "12.5");
  EXPECT_TRUE(retries.empty());
  ExpectNothingSecretLogged();
}

TEST_F(WithdrawPmTest, AmountThatIsNotAPositiveNumberIsRefusedWithoutARequest) {
  // NaN needs its own case because every ordered comparison with it is false, so a test for "zero
  // or less" would let it through. Infinity is the opposite trap: it is greater than zero.
  for (double amount : {0.0, -5.0, -0.01, std::nan(""), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(amount);
    states.clear();
    Withdraw(amount);
    // Both states are already there before Run, so the refusal does not wait for the network. The
    // check after Run shows that nothing follows later.
    EXPECT_EQ(states, (States{State::InProgress, State::Failure}));
    Run();
    EXPECT_EQ(states.size(), 2u);
  }
  ExpectBalances(40, 10, 40, 0);
  EXPECT_EQ(analytics.Count("withdraw_request"), 0u);
  EXPECT_TRUE(retries.empty());
  // One log line for each of the five amounts.
  EXPECT_EQ(env.CountContaining("the amount must be a positive number"), 5u);
}

TEST_F(WithdrawPmTest, PayoutThatMayHaveReachedTheServerFailsOnceAndIsNotSentAgain) {
  struct Case {
    const char* name;
    const char* fault;  // one-time fault rule; a transport retry would get through it
    double amount;
  } cases[] = {
      {"refused by the server", nullptr, 50},
      {"server error", "withdraw/create:status=503,calls=1", 12.5},
      {"connection dropped", "withdraw/create:drop,calls=1", 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    states.clear();
    retries.clear();
    // Each fault is used up by one call. If the sender repeated the payout by itself, the second
    // call would succeed and the balances would move to 27.5 and 22.5. The first case needs no
    // fault: 50 is more than the 40 tokens held.
    if (c.fault) backend->Faults().Add(Backend::Fault::Parse(c.fault, backend.Now()));
    Withdraw(c.amount);
    Run();
    EXPECT_EQ(states, (States{State::InProgress, State::Failure}));
    ExpectBalances(40, 10, 40, 0);
    ASSERT_EQ(retries.size(), 1u) << "the no-internet screen is shown";
    retries[0]();
    Run();
    EXPECT_EQ(states.size(), 2u) << "its close sends nothing";
    ExpectBalances(40, 10, 40, 0);
    ExpectNothingSecretLogged();
  }
  // The event counts attempts, not accepted payouts: three failed cases give three, and closing
  // the screens adds none.
  EXPECT_EQ(analytics.Count("withdraw_request"), 3u);
}

TEST_F(WithdrawPmTest, PayoutThatNeverLeftIsRetriedFromTheNoInternetScreen) {
  // The port is read before listening stops, because the model keeps the base URL it was created
  // with and the server must come back at the same place.
  const int port = backend->Port();
  backend->StopListening();
  Withdraw(12.5);
  Run();
  EXPECT_EQ(states, (States{State::InProgress, State::Failure}));
  ExpectBalances(40, 10, 40, 0);
  ASSERT_EQ(retries.size(), 1u);

  backend->Listen("127.0.0.1", port);
  // Here the stored function does send the payout again, since no connection was ever made. The
  // same callback then receives a second pair of states.
  retries[0]();
  Run();
  EXPECT_EQ(states, (States{State::InProgress, State::Failure, State::InProgress, State::Success}));
  ExpectBalances(27.5, 22.5, 27.5, 12.5);
  ExpectNothingSecretLogged();
}

TEST_F(WithdrawPmTest, AvailableAmountsReachTheCallbackOnlyOnSuccess) {
  std::vector<std::pair<double, double>> answers;
  auto record = [&answers](std::pair<double, double> items) { answers.push_back(items); };
  available->Notify(record);
  Run();
  EXPECT_EQ(answers, (std::vector<std::pair<double, double>>{{40, 3}}));

  // Three calls fail and a fourth would succeed, so the unchanged answer count also shows that the
  // sender gives up within three attempts.
  backend->Faults().Add(Backend::Fault::Parse("withdraw/amount:status=503,calls=3", backend.Now()));
  available->Notify(record);
  Run();
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(env.CountContaining("WithdrawPm: the withdrawable amount is not known"), 1u);
  EXPECT_TRUE(retries.empty());
}

}  // namespace
}  // namespace WithdrawTests
