// Authentication against the backend stand-in on the virtual clock: the accounts it makes,
// binds, signs in and removes are real there, so a removed account's credentials stop
// working and a restart's stored pair still does.
#include <gtest/gtest.h>

#include "AuthenticationFixture.h"
#include "support/BackendFixture.h"

namespace AuthenticationTests {
namespace {

using TestSupport::BackendCredentials;
using TestSupport::FaultText;

// Account changes made by the authentication part are checked for their effect on a live backend,
// not just for the requests sent. The fixture adds that backend to the shared one, along with
// helpers that prepare a bound account and ask whether a pair of credentials is still accepted. A
// test fires a trigger, settles the clock, then compares the current pair, the stored pair, the
// analytics events and the backend's own opinion. Helper calls go straight to the backend, so they
// leave the part under test alone.
class AuthenticationEndToEndTest : public AuthenticationFixture {
 protected:
  // The clients go before the stand-in stops, so it has no idle connection to wait out.
  ~AuthenticationEndToEndTest() override {
    // This body runs before the backend member is destroyed, and the base destructor comes later
    // still. Resetting pm makes the base skip its own disposal of it.
    if (pm) pm->Dispose();
    pm.reset();
    // A frame of zero seconds lets the runtime process what the disposal left, without moving the
    // clock.
    env.runtime.StepFrame(0);
  }

  void Create() { CreatePm(backend.BaseUrl()); }
  // Requests are counted by the text the environment captured. The " ->" after the path keeps a
  // longer path with the same beginning out of the count.
  size_t Posts(const std::string& path) const { return env.CountContaining("POST " + path + " ->"); }

  // An account bound to the address, with the password, as the e-mail confirmation leaves it.
  BackendCredentials BoundAccount(const std::string& email, const std::string& password) {
    // The order is fixed: the account supplies the credentials for binding, binding sends the
    // code, and the code together with the password completes the confirmation.
    auto account = backend.NewAccount();
    backend.Call("profile/bind-email", {{"id", account.id}, {"token", account.token}, {"email", email}});
    auto code = backend->Mail().LastCodeFor(email);
    EXPECT_TRUE(code) << "no code was sent to " << email;
    // If no code was sent, the check above has already failed and 0 goes out in its place, so the
    // empty optional is not dereferenced.
    auto confirmed = backend.Call("profile/confirm-email-bind", {{"id", account.id},
                                                                 {"token", account.token},
                                                                 {"code", code.value_or(0)},
                                                                 {"pwd", password}});
    EXPECT_TRUE(confirmed.value("success", false)) << confirmed.dump();
    // The id stays the same, while the token is the one from the confirmation answer.
    return {account.id, confirmed["result"].value("token", "")};
  }
  // Whether the stand-in still takes these credentials.
  bool Authorised(const std::string& id, const std::string& token) {
    // An answer without a "success" key counts as a refusal.
    return backend.Call("profile/info", {{"id", id}, {"token", token}}).value("success", false);
  }
  // "profile/info" with the current credentials, through the app's client.
  std::string ProfileCallFault() {
    // The client shares the authData property with the part under test, so it works with the pair
    // that the part has put there. An empty result means the call succeeded.
    auto client = std::make_shared<ProfileApiClient>(backend.BaseUrl(), authData);
    auto info = client->GetProfileAsync();
    env.Complete(info);
    return FaultText(info);
  }

  // As a member of the derived class it is destroyed before the base's environment and clients,
  // which is why the destructor above releases pm first.
  TestSupport::BackendFixture backend;
};

TEST_F(AuthenticationEndToEndTest, AFirstRunCreatesAnAccountAndTheNextRunReusesIt) {
  Create();
  authenticate->Notify();
  env.Settle();
  ASSERT_NE(authData->Value(), nullptr);
  const std::string firstId = UserId();
  EXPECT_EQ(OnDisk("USER_ID_KEY"), firstId);
  EXPECT_EQ(OnDisk("AUTHENTICATION_TOKEN_KEY"), Token());
  EXPECT_EQ(ProfileCallFault(), "");

  // The next run: a new part over the same store and a runtime restarted from disk.
  pm->Dispose();
  Preferences::Shutdown();
  // The property outlives the part, so it is emptied by hand. A pair seen after the second run can
  // then come only from the store or from a new account.
  authData->SetValue(nullptr);
  Create();
  authenticate->Notify();
  env.Settle();
  // The count covers both runs, so 1 means that the second run created nothing.
  EXPECT_EQ(Posts("profile/create"), 1u);
  EXPECT_EQ(UserId(), firstId);
  EXPECT_EQ(ProfileCallFault(), "");
}

TEST_F(AuthenticationEndToEndTest, SignInFromAnAnonymousAccountRemovesIt) {
  const auto bound = BoundAccount("neo@example.com", "secret-pw");
  Create();
  authenticate->Notify();
  env.Settle();
  // Id and token are copied before the sign-in, because the property will hold the bound account
  // afterwards.
  const std::string anonymousId = UserId();
  const std::string anonymousToken = Token();

  States states;
  signIn->Notify({"neo@example.com", "secret-pw"}, Recorder(states));
  env.Settle();
  EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Success}));
  EXPECT_EQ(UserId(), bound.id);
  EXPECT_EQ(OnDisk("USER_ID_KEY"), bound.id);
  EXPECT_EQ(ProfileCallFault(), "");
  EXPECT_FALSE(Authorised(anonymousId, anonymousToken)) << "the anonymous account was not removed";
  // A removal that is a side effect of signing in is reported as "auto"; one the player asks for
  // is reported as "manual".
  EXPECT_EQ(EventField("delete_user", "type"), "auto");
  EXPECT_EQ(EventField("account_login", "old_account_id"), anonymousId);
  EXPECT_EQ(EventField("account_login", "new_account_id"), bound.id);
  // The first two entries belong to the first run's sign-up, the last two to the sign-in. The
  // sign-in leaves the loading screen up when it switches.
  EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "hide loading", "show loading", "switch"}));
}

TEST_F(AuthenticationEndToEndTest, SignInFromABoundAccountKeepsIt) {
  const auto first = BoundAccount("ann@example.com", "first-pw");
  const auto second = BoundAccount("bob@example.com", "second-pw");
  // The first account is bound to an address, which is what spares it the removal that an
  // anonymous one gets.
  StartSignedIn(backend.BaseUrl(), first.id, first.token);
  States states;
  signIn->Notify({"bob@example.com", "second-pw"}, Recorder(states));
  env.Settle();
  EXPECT_EQ(states.back(), OperationState::Success);
  EXPECT_EQ(UserId(), second.id);
  EXPECT_EQ(Posts("profile/remove"), 0u);
  EXPECT_TRUE(Authorised(first.id, first.token));
  EXPECT_TRUE(receiver->Named("delete_user").empty());
}

TEST_F(AuthenticationEndToEndTest, TheLoginSignInTakesTheAccountId) {
  const auto bound = BoundAccount("neo@example.com", "secret-pw");
  auto client = std::make_shared<AuthenticationApiClient>(backend.BaseUrl());
  // The account id is passed as the login, and the client is called directly, without the
  // authentication part.
  auto answer = client->SignInWithLoginAsync(bound.id, "secret-pw");
  env.Complete(answer);
  ASSERT_EQ(FaultText(answer), "");
  EXPECT_EQ(answer.GetResult()->profId, bound.id);
  EXPECT_TRUE(Authorised(bound.id, answer.GetResult()->token));
}

TEST_F(AuthenticationEndToEndTest, AWrongPasswordLeavesTheAccountAsItWas) {
  BoundAccount("neo@example.com", "secret-pw");
  Create();
  authenticate->Notify();
  env.Settle();
  // This keeps the pointer itself, so the comparison below shows that the pair object was not
  // replaced at all, not even by an equal one.
  const auto before = authData->Value();
  States states;
  signIn->Notify({"neo@example.com", "not-the-pw"}, Recorder(states));
  env.Settle();
  EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Failure}));
  EXPECT_EQ(authData->Value(), before);
  EXPECT_TRUE(Authorised(before->userId, before->token));
}

TEST_F(AuthenticationEndToEndTest, RemovalEndsTheAccountAndTheNextInitialisationMakesANewOne) {
  Create();
  authenticate->Notify();
  env.Settle();
  const std::string removedId = UserId();
  const std::string removedToken = Token();

  States states;
  removeProfile->Notify(Recorder(states));
  env.Settle();
  EXPECT_EQ(states.back(), OperationState::Success);
  EXPECT_FALSE(Authorised(removedId, removedToken));
  EXPECT_EQ(EventField("delete_user", "type"), "manual");
  EXPECT_EQ(OnDisk("USER_ID_KEY"), std::nullopt);
  ASSERT_EQ(closes.size(), 1u);
  // Calling the recorded action plays the part of the player closing the deleted-account screen.
  closes[0]();
  EXPECT_EQ(journal.back(), "switch");

  // The fixture only records the switch to initialisation, so the test has to start the next
  // initialisation itself.
  authenticate->Notify();
  env.Settle();
  EXPECT_NE(UserId(), removedId);
  EXPECT_EQ(ProfileCallFault(), "");
}

TEST_F(AuthenticationEndToEndTest, SignOutThenANewAnonymousAccount) {
  Create();
  authenticate->Notify();
  env.Settle();
  const std::string firstId = UserId();
  // No time passes between sign-out and the next authentication, so the pair must be gone by the
  // time this call returns; otherwise the old account would be reused.
  signOut->Notify();
  authenticate->Notify();
  env.Settle();
  EXPECT_EQ(Posts("profile/create"), 2u);
  EXPECT_NE(UserId(), firstId);
  EXPECT_EQ(OnDisk("USER_ID_KEY"), UserId());
}

TEST_F(AuthenticationEndToEndTest, AnUnreachableSignUpRecoversThroughTheRetry) {
  // Three failing calls use up the whole first round. The retry starts a new round, whose first
  // attempt is call four and gets through.
  backend->Faults().Add(Backend::Fault::Parse("profile/create:status=503,calls=3", backend.Now()));
  Create();
  authenticate->Notify();
  // Attempts fall at about 0, 5 and 10 virtual seconds, so 12 is enough to see the last one fail.
  env.Settle(ProfileTests::kRetryWindowSeconds);  // three attempts, five seconds apart
  EXPECT_EQ(authData->Value(), nullptr);
  ASSERT_EQ(retries.size(), 1u);
  retries[0]();
  env.Settle();
  ASSERT_NE(authData->Value(), nullptr);
  EXPECT_EQ(ProfileCallFault(), "");
}

}  // namespace
}  // namespace AuthenticationTests
