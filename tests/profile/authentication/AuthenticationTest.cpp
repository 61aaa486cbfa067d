// Authentication against the loopback backend, byte for byte: the first run's anonymous
// account and its stored pair, the reuse of a stored pair, sign-in with the removal of an
// unbound previous account, sign-out and account removal, each with its failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "AuthenticationFixture.h"
#include "support/TestHttpServer.h"

namespace AuthenticationTests {
namespace {

using TestSupport::ScriptedAnswer;
using Type = Vornek::Framework::LoadingScreenType;

// A scripted HTTP server gives the authentication part fixed answers, so these tests can check the
// exact request bodies and counts as well as the resulting state. A test scripts its answers by
// path, creates the part or starts it signed in, notifies a trigger and settles the clock. It then
// compares the server's requests, the pair in memory and on disk, the reported states and the
// journal. Several tests check before settling, or dispose early, to pin down what happens at once
// and what waits for an answer.
constexpr const char* kCreate = "profile/create";
constexpr const char* kLogin = "profile/login-by-email";
constexpr const char* kInfo = "profile/info";
constexpr const char* kRemove = "profile/remove";

// SQLite counts every committed write in the database header (bytes 24-27, big-endian).
uint32_t FileChangeCounter() {
  std::ifstream file(Preferences::FilePath(), std::ios::binary);
  // Zeroed, so a missing or short file gives a counter of 0 instead of stray bytes.
  unsigned char bytes[28] = {};
  file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  // The first byte is the most significant: 0, 0, 1, 2 gives 1 * 256 + 2 = 258. Widening to
  // uint32_t before the shift keeps a high first byte out of the sign bit of an int.
  return (uint32_t{bytes[24]} << 24) | (uint32_t{bytes[25]} << 16) | (uint32_t{bytes[26]} << 8) | bytes[27];
}

// Joins the shared fixture to the scripted server. Tests that need fresh counts in each pass of a
// loop make a local server and pass its address themselves.
class AuthenticationTest : public AuthenticationFixture {
 protected:
  void Create() { CreatePm(server.BaseUrl()); }
  void SignedInAs(const std::string& id, const std::string& token) { StartSignedIn(server.BaseUrl(), id, token); }
  // The index counts the requests to that one path, so 1 is the second of them.
  std::string Body(const char* path, size_t index = 0) const { return server.Requests(path).at(index).body; }

  TestSupport::TestHttpServer server;
};

TEST_F(AuthenticationTest, AFirstRunCreatesAnAccountAndStoresItsPair) {
  server.SetFallback(kCreate, ScriptedAnswer::Ok(R"({"id":"u-1","token":"tok-1"})"));
  Create();
  authenticate->Notify();
  // Checked before the clock is settled: the flag is set by the notification itself and does not
  // wait for the account to arrive.
  EXPECT_TRUE(pm->InitAuthDone());
  env.Settle();

  ASSERT_EQ(server.RequestCount(kCreate), 1u);
  EXPECT_EQ(Body(kCreate), "");  // no body at all
  EXPECT_EQ(UserId(), "u-1");
  EXPECT_EQ(Token(), "tok-1");
  EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-1");  // flushed, not only in memory
  EXPECT_EQ(OnDisk("AUTHENTICATION_TOKEN_KEY"), "tok-1");
  EXPECT_EQ(loadingTypes, std::vector<Type>{Type::Default});
  // The loading screen is up only while the account is being created, and no switch to
  // initialisation is asked for.
  EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "hide loading"}));
}

TEST_F(AuthenticationTest, ASecondAuthenticationDuringTheFirstRunsSignUpMakesNoSecondAccount) {
  server.SetFallback(kCreate, ScriptedAnswer::Ok(R"({"id":"u-1","token":"tok-1"})"));
  Create();
  authenticate->Notify();
  // Nothing is settled in between, so this arrives while the first request is still unanswered.
  // Without a guard there would be two accounts, and the later answer would overwrite the pair.
  authenticate->Notify();  // the start-up pass repeated by a configuration answer
  env.Settle();
  EXPECT_EQ(server.RequestCount(kCreate), 1u);
  EXPECT_EQ(UserId(), "u-1");
  EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "hide loading"}));
}

TEST_F(AuthenticationTest, AStoredPairIsUsedWithoutARequestAndNotWrittenBack) {
  StorePair("u-7", "tok-7");
  // Taken after the pair has been saved and before the part exists, so a later change of the
  // counter can only come from the part.
  const uint32_t writesBefore = FileChangeCounter();
  Create();
  authenticate->Notify();
  // Forces out a write that is still pending, which would otherwise escape the comparison below.
  Preferences::Shutdown();  // saves whatever is pending
  env.Settle();

  // With a complete stored pair the part neither contacts the server nor shows the loading screen.
  EXPECT_EQ(server.TotalRequestCount(), 0u);
  EXPECT_EQ(UserId(), "u-7");
  EXPECT_EQ(Token(), "tok-7");
  EXPECT_EQ(FileChangeCounter(), writesBefore) << "the pair was written back";
  EXPECT_TRUE(journal.empty());
}

TEST_F(AuthenticationTest, AStoredPairWithAnEmptyPartCreatesANewAccount) {
  // One pass lacks the token, the other the id. Half a pair cannot sign in, so each must lead to a
  // new account that overwrites both keys.
  const std::pair<const char*, const char*> halves[] = {{"u-7", ""}, {"", "tok-7"}};
  for (auto [id, token] : halves) {
    // A server for each pass lets the request count start from zero.
    TestSupport::TestHttpServer backend;
    backend.SetFallback(kCreate, ScriptedAnswer::Ok(R"({"id":"u-8","token":"tok-8"})"));
    StorePair(id, token);
    CreatePm(backend.BaseUrl());
    authenticate->Notify();
    env.Settle();
    EXPECT_EQ(backend.RequestCount(kCreate), 1u) << id << "/" << token;
    EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-8");
    EXPECT_EQ(OnDisk("AUTHENTICATION_TOKEN_KEY"), "tok-8");
    // Both passes share the trigger and the property. The old part must stop listening, and its
    // pair must go, before the next pass begins.
    pm->Dispose();
    authData->SetValue(nullptr);
  }
}

TEST_F(AuthenticationTest, AFailedSignUpOffersTheNoInternetRetryUntilItSucceeds) {
  // Queued answers are used up in order before the fallback applies: the first round fails, the
  // second gets an empty id, the third succeeds.
  server.Enqueue(kCreate, ScriptedAnswer::Fail("server_error", "down"));
  server.Enqueue(kCreate, ScriptedAnswer::Ok(R"({"id":"","token":"tok-1"})"));  // unusable: a failure too
  server.SetFallback(kCreate, ScriptedAnswer::Ok(R"({"id":"u-1","token":"tok-1"})"));
  Create();
  authenticate->Notify();
  env.Settle();
  // The loading screen is hidden before the no-internet screen is offered.
  EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "hide loading", "no internet"}));
  EXPECT_EQ(authData->Value(), nullptr);

  ASSERT_EQ(retries.size(), 1u);
  retries[0]();
  env.Settle();
  // An answer that reports success but has an empty id is logged and handled as a failure, so no
  // half pair gets stored.
  EXPECT_EQ(env.CountContaining("\"profile/create\" answer has no id or token"), 1u);
  ASSERT_EQ(retries.size(), 2u);
  // The second failure offered an action of its own, so the newest one is called here.
  retries[1]();
  env.Settle();
  EXPECT_EQ(server.RequestCount(kCreate), 3u);
  EXPECT_EQ(UserId(), "u-1");
  EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-1");
  // 3 + 3 + 2 = 8 entries.
  EXPECT_EQ(journal.size(), 8u);  // two failed rounds of three, then show and hide
  EXPECT_EQ(journal.back(), "hide loading");
}

TEST_F(AuthenticationTest, SignInReplacesAnUnboundPreviousAccount) {
  server.SetFallback(kLogin, ScriptedAnswer::Ok(R"({"prof_id":"u-2","token":"tok-2"})"));
  // "validated" set to false marks the previous account as unbound, which is what leads to its
  // removal.
  server.SetFallback(kInfo, ScriptedAnswer::Ok(R"({"name":"Guest","validated":false})"));
  server.SetFallback(kRemove, ScriptedAnswer::Ok());
  SignedInAs("u-1", "tok-1");
  States states;
  signIn->Notify({"neo@example.com", "pw-1"}, Recorder(states));
  env.Settle();

  EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Success}));
  // The unused login is sent as null and not left out.
  EXPECT_EQ(Body(kLogin), R"({"login":null,"email":"neo@example.com","password":"pw-1"})");
  // The check and the removal go out with the previous account's credentials.
  EXPECT_EQ(Body(kInfo), R"({"id":"u-1","token":"tok-1"})");
  // The old pair has to remain in use until the removal is done; the new token would address the
  // wrong account.
  EXPECT_EQ(Body(kRemove), R"({"id":"u-1","token":"tok-1"})");
  EXPECT_EQ(EventField("delete_user", "type"), "auto");
  EXPECT_EQ(DeletedUserFlag(), "True");
  // The removal is reported before the login, while the old account is still the current one.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"delete_user", "account_login"}));
  EXPECT_EQ(EventField("account_login", "old_account_id"), "u-1");
  EXPECT_EQ(EventField("account_login", "new_account_id"), "u-2");
  EXPECT_EQ(UserId(), "u-2");
  EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-2");
  EXPECT_EQ(OnDisk("AUTHENTICATION_TOKEN_KEY"), "tok-2");
  // There is no "hide loading", because the initialisation that follows carries on with the same
  // screen.
  EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "switch"}));
}

TEST_F(AuthenticationTest, SignInByLoginSendsTheLoginAndANullEmail) {
  server.SetFallback("profile/login/base", ScriptedAnswer::Ok(R"({"prof_id":"u-2","token":"tok-2"})"));
  auto client = std::make_shared<AuthenticationApiClient>(server.BaseUrl());
  auto answer = client->SignInWithLoginAsync("neo", "pw-1");
  env.Settle();
  ASSERT_EQ(TestSupport::FaultText(answer), "");
  EXPECT_EQ(answer.GetResult()->profId, "u-2");
  // The mirror image of the e-mail sign-in: the same three keys, with the e-mail null this time.
  EXPECT_EQ(Body("profile/login/base"), R"({"login":"neo","email":null,"password":"pw-1"})");
}

TEST_F(AuthenticationTest, SignInKeepsABoundOrTheSameAccount) {
  // The number of info requests tells the two reasons for keeping the account apart, since the
  // outcome is otherwise the same.
  struct Case {
    const char* label;
    const char* answer;
    size_t infoRequests;
  };
  // Signing in as u-2 over u-1 costs one check, which finds the old account bound. Signing in as
  // u-1 again needs no check: removing the previous account would remove the one just signed in
  // to.
  const Case cases[] = {
      {"bound to an e-mail", R"({"prof_id":"u-2","token":"tok-2"})", 1},
      {"the account in use", R"({"prof_id":"u-1","token":"tok-9"})", 0},
  };
  for (const auto& c : cases) {
    TestSupport::TestHttpServer backend;
    backend.SetFallback(kLogin, ScriptedAnswer::Ok(c.answer));
    backend.SetFallback(kInfo, ScriptedAnswer::Ok(R"({"validated":true})"));
    // Stores the u-1 pair anew for each pass, because the sign-in of the pass before has replaced
    // it.
    StartSignedIn(backend.BaseUrl(), "u-1", "tok-1");
    States states;
    signIn->Notify({"neo@example.com", "pw-1"}, Recorder(states));
    env.Settle();
    EXPECT_EQ(states.back(), OperationState::Success) << c.label;
    EXPECT_EQ(backend.RequestCount(kInfo), c.infoRequests) << c.label;
    EXPECT_EQ(backend.RequestCount(kRemove), 0u) << c.label;
    // The receiver is shared by both passes, so an event from either would show here.
    EXPECT_TRUE(receiver->Named("delete_user").empty()) << c.label;
    EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "switch"})) << c.label;
    pm->Dispose();
  }
}

TEST_F(AuthenticationTest, AFailedRemovalOfThePreviousAccountStillFinishesTheSignIn) {
  server.SetFallback(kLogin, ScriptedAnswer::Ok(R"({"prof_id":"u-2","token":"tok-2"})"));
  server.SetFallback(kInfo, ScriptedAnswer::Ok(R"({"validated":false})"));
  // Only the removal fails. The login has already been accepted by then, so the sign-in goes on
  // and the failure is just logged.
  server.SetFallback(kRemove, ScriptedAnswer::Fail("server_error", "down"));
  SignedInAs("u-1", "tok-1");
  States states;
  signIn->Notify({"neo@example.com", "pw-1"}, Recorder(states));
  env.Settle();

  EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Success}));
  EXPECT_EQ(env.CountContaining("AuthenticationPm: the previous account was not removed"), 1u);
  // The event reports a removal that took place, so a failed one sends nothing.
  EXPECT_TRUE(receiver->Named("delete_user").empty());
  EXPECT_EQ(EventField("account_login", "new_account_id"), "u-2");
  EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-2");
  // The new initialisation takes over the loading screen it was left with.
  EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "switch"}));
}

TEST_F(AuthenticationTest, ARejectedSignInChangesNothing) {
  server.SetFallback(kLogin, ScriptedAnswer::Fail("wrong_password", "Wrong password"));
  SignedInAs("u-1", "tok-1");
  const auto before = authData->Value();
  States states;
  signIn->Notify({"neo@example.com", "bad"}, Recorder(states));
  env.Settle();

  EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Failure}));
  // Compares pointers, so even an equal pair put in its place would fail.
  EXPECT_EQ(authData->Value(), before);
  EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-1");
  // The previous account is looked at only after the login has been accepted.
  EXPECT_EQ(server.RequestCount(kInfo), 0u);
  // The loading screen appears only once the sign-in is accepted, so a rejected one leaves no
  // trace on the screens.
  EXPECT_TRUE(journal.empty());
  // The closing quote belongs to the search: it is how the password would end in a logged JSON
  // body, and it avoids matches inside longer words.
  EXPECT_EQ(env.AllText().find("bad\""), std::string::npos) << "the password reached the log";
}

TEST_F(AuthenticationTest, SignOutEmptiesAndDeletesThePairThenTheNextRunCreatesAnAccount) {
  server.SetFallback(kCreate, ScriptedAnswer::Ok(R"({"id":"u-3","token":"tok-3"})"));
  SignedInAs("u-1", "tok-1");
  signOut->Notify();
  // The clock is not settled first: the pair, the stored keys and the switch must all be dealt
  // with before the notification returns.
  EXPECT_EQ(authData->Value(), nullptr);
  // Memory and disk are checked separately, because deleting the keys without saving would leave
  // the old pair for the next start.
  EXPECT_FALSE(Preferences::HasKey("USER_ID_KEY"));
  EXPECT_EQ(OnDisk("USER_ID_KEY"), std::nullopt);
  EXPECT_EQ(OnDisk("AUTHENTICATION_TOKEN_KEY"), std::nullopt);
  EXPECT_EQ(journal, (std::vector<std::string>{"show loading", "switch"}));

  authenticate->Notify();  // the next initialisation
  env.Settle();
  EXPECT_EQ(server.RequestCount(kCreate), 1u);
  EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-3");
}

TEST_F(AuthenticationTest, RemovingTheAccountRetriesBehindTheNoInternetScreenThenStartsOver) {
  // The first removal fails and every later one succeeds, so the retry is what completes it.
  server.Enqueue(kRemove, ScriptedAnswer::Fail("server_error", "down"));
  server.SetFallback(kRemove, ScriptedAnswer::Ok());
  SignedInAs("u-1", "tok-1");
  States states;
  removeProfile->Notify(Recorder(states));
  env.Settle();
  EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Failure}));
  EXPECT_EQ(journal, std::vector<std::string>{"no internet"});
  // A failed removal keeps the pair, which the retry needs as its credentials.
  EXPECT_EQ(OnDisk("USER_ID_KEY"), "u-1");
  EXPECT_TRUE(receiver->Named("delete_user").empty());

  ASSERT_EQ(retries.size(), 1u);
  // The retry repeats the whole operation with the same callback, so the same vector receives a
  // second InProgress and then Success.
  retries[0]();
  env.Settle();
  EXPECT_EQ(Body(kRemove, 1), R"({"id":"u-1","token":"tok-1"})");
  EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Failure, OperationState::InProgress,
                            OperationState::Success}));
  EXPECT_EQ(EventField("delete_user", "type"), "manual");
  EXPECT_EQ(DeletedUserFlag(), "True");
  EXPECT_EQ(authData->Value(), nullptr);
  EXPECT_EQ(OnDisk("USER_ID_KEY"), std::nullopt);
  // The gaming state goes before the deleted-account screen shows; closing it starts over.
  EXPECT_EQ(journal, (std::vector<std::string>{"no internet", "account deleted", "deleted account screen"}));
  ASSERT_EQ(closes.size(), 1u);
  closes[0]();
  EXPECT_EQ(journal.back(), "switch");
  // The loading screen has to be up before the switch, so it is the last entry but one.
  EXPECT_EQ(journal[journal.size() - 2], "show loading");
}

TEST_F(AuthenticationTest, ASignInAnsweredAfterDisposalChangesNothing) {
  server.SetFallback(kLogin, ScriptedAnswer::Ok(R"({"prof_id":"u-2","token":"tok-2"})"));
  SignedInAs("u-1", "tok-1");
  States states;
  signIn->Notify({"neo@example.com", "pw-1"}, Recorder(states));
  // Disposed while the login is still unanswered. The scripted answer is a success, so a part that
  // still handled it would change the pair.
  pm->Dispose();
  env.Settle();
  // Neither Success nor Failure is reported after disposal, so a caller cannot count on a closing
  // state.
  EXPECT_EQ(states, States{OperationState::InProgress});
  EXPECT_EQ(UserId(), "u-1");
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace AuthenticationTests
