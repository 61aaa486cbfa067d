// Accounts as the app uses them: anonymous creation, the token check of every player path,
// e-mail binding with a mailed code, sign-in, password reset and change, removal; and how
// a request that is not well-formed is refused.
#include <gtest/gtest.h>

#include "BackendHarness.h"

namespace BackendTests {
namespace {

// Drives the account paths in process through BackendHarness, with no network, and checks the
// answers' envelopes. The plain tests cover creation and refusals; the EmailBinding fixture adds
// Bind and Login, so that a test can begin with an account that has an address and a password.
// Codes are read from the service's own mail store and time moves only through Advance, so nothing
// waits. A token is replaced when an address is confirmed or a password changed, so later calls
// must use the credentials from the latest answer.
TEST(Accounts, NewAnonymousAccountHasWorkingTokenAndStartingProfile) {
  BackendHarness b;
  Player player = b.NewPlayer();
  EXPECT_EQ(player.id.size(), 36u);
  EXPECT_EQ(player.token.size(), 64u);

  Json profile = b.Profile(player);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(profile["name"].get<std::string>().rfind("Player", 0), 0u);
  // The whole object is compared, so an extra starting item would fail here too.
  EXPECT_EQ(profile["items"], Json({{"ticket", 3}, {"token", 0.0}}));
  EXPECT_EQ(profile["validated"], false);
  EXPECT_EQ(profile["avatar_image"], "");
  EXPECT_EQ(profile["onboarding_status"], "created");
  EXPECT_TRUE(profile["tournament_pass"].is_null());
  EXPECT_EQ(profile["custom_properties"], Json::object());
  EXPECT_NE(b.NewPlayer().id, player.id);
}

// The code tells a bad request from a bad token: an absent field is field_missing, a number is
// field_invalid, and any string that is not this player's token, even an empty one, is
// token_invalid.
TEST(Accounts, PlayerPathsRefuseCredentialsThatDoNotMatch) {
  BackendHarness b;
  Player player = b.NewPlayer();
  Player other = b.NewPlayer();
  struct Case {
    const char* name;
    Json body;
    const char* code;
  } cases[] = {
      {"unknown token", {{"id", player.id}, {"token", std::string(64, 'a')}}, "token_invalid"},
      {"another player's token", {{"id", player.id}, {"token", other.token}}, "token_invalid"},
      {"empty token", {{"id", player.id}, {"token", ""}}, "token_invalid"},
      {"no token", {{"id", player.id}}, "field_missing"},
      {"token not a string", {{"id", player.id}, {"token", 7}}, "field_invalid"},
  };
  for (const auto& c : cases) {
    auto answer = b.Call("profile/info", c.body);
    // A refusal by a path that was reached still has HTTP status 200; only the envelope says that
    // it failed.
    EXPECT_EQ(answer.status, 200) << c.name;
    EXPECT_FALSE(answer.Ok()) << c.name;
    EXPECT_EQ(answer.Code(), c.code) << c.name;
  }
}

// Goes through Raw because Call can send only a body that is valid JSON. Requests that fail before
// a path can handle them get 400, 404 or 405, while a bad field inside a readable request gets 200
// with an error code. The field cases carry valid credentials, so the refusal comes from the field
// and not from the token.
TEST(Accounts, MalformedRequestsGetAClearRefusal) {
  BackendHarness b;
  Player player = b.NewPlayer();
  struct Case {
    const char* name;
    std::string path, body, method;
    int status;
    const char* code;
  } cases[] = {
      {"not JSON", "profile/info", "{\"id\":", "POST", 400, "invalid_json"},
      {"not an object", "profile/info", "[1,2]", "POST", 400, "invalid_request"},
      {"nested too deep", "profile/info", std::string(100, '[') + std::string(100, ']'), "POST", 400, "invalid_json"},
      {"unknown path", "profile/nothing", "{}", "POST", 404, "path_unknown"},
      {"not a POST", "config/common", "", "GET", 405, "method_not_allowed"},
      {"missing field", "profile/change-name", player.Auth().dump(), "POST", 200, "field_missing"},
      {"field of the wrong type", "onboarding/commit-score", player.Auth({{"score", -1}}).dump(), "POST", 200,
       "field_invalid"},
      {"fraction for an integer", "analytics/get", player.Auth({{"cnt", 1.5}}).dump(), "POST", 200, "field_invalid"},
  };
  for (const auto& c : cases) {
    auto answer = b.Raw(c.path, c.body, c.method);
    EXPECT_EQ(answer.status, c.status) << c.name;
    EXPECT_EQ(answer.envelope["success"], false) << c.name;
    EXPECT_EQ(answer.Code(), c.code) << c.name;
    // The text is only required to be there; its wording is free to change, unlike the code.
    EXPECT_FALSE(answer.envelope["error"]["text"].get<std::string>().empty()) << c.name;
  }
}

class EmailBinding : public ::testing::Test {
 protected:
  // Binds the address to a new player with the password; returns the confirmed credentials.
  Player Bind(const std::string& email, const std::string& password) {
    Player player = b.NewPlayer();
    EXPECT_TRUE(b.Call("profile/bind-email", player.Auth({{"email", email}})).Ok());
    auto code = b.service->Mail().LastCodeFor(email);
    EXPECT_TRUE(code.has_value());
    auto answer = b.Call("profile/confirm-email-bind", player.Auth({{"code", *code}, {"pwd", password}}));
    EXPECT_TRUE(answer.Ok()) << answer.envelope.dump();
    // Confirming ends the token that player holds, so the caller must go on with the pair from
    // this answer.
    return {answer.Result()["id"], answer.Result()["token"]};
  }
  Answer Login(const std::string& email, const std::string& password) {
    return b.Call("profile/login-by-email", {{"login", nullptr}, {"email", email}, {"password", password}});
  }

  // GoogleTest builds a new fixture for each test, so each one starts with an empty in-memory
  // database and the same clock time.
  BackendHarness b;
};

TEST_F(EmailBinding, ConfirmedAddressSignsInAndReplacesTheToken) {
  Player anonymous = b.NewPlayer();
  // Bound in mixed case and looked up below in lower case: the address is kept in one case, and
  // the sign-in with ANN@ relies on that as well.
  ASSERT_TRUE(b.Call("profile/bind-email", anonymous.Auth({{"email", "Ann@Example.com"}})).Ok());
  auto code = b.service->Mail().LastCodeFor("ann@example.com");
  ASSERT_TRUE(code.has_value());
  // The log may show the first letter and the domain, but not the full address.
  EXPECT_NE(b.log.find("mail to a***@example.com"), std::string::npos) << b.log;

  // One wrong attempt must not use up the code: the next call succeeds with the right one.
  auto wrong = b.Call("profile/confirm-email-bind", anonymous.Auth({{"code", *code + 1}, {"pwd", "secret-1"}}));
  EXPECT_EQ(wrong.Code(), "code_invalid");
  auto confirmed = b.Call("profile/confirm-email-bind", anonymous.Auth({{"code", *code}, {"pwd", "secret-1"}}));
  ASSERT_TRUE(confirmed.Ok()) << confirmed.envelope.dump();
  Player bound{confirmed.Result()["id"], confirmed.Result()["token"]};
  // Binding upgrades the same account: the id stays, only the token changes.
  EXPECT_EQ(bound.id, anonymous.id);
  EXPECT_EQ(b.Profile(bound)["validated"], true);
  EXPECT_EQ(b.Call("profile/info", anonymous.Auth()).Code(), "token_invalid");

  auto login = Login("ANN@example.com", "secret-1");
  ASSERT_TRUE(login.Ok());
  // Sign-in returns the id as prof_id, while the confirmation above calls it id.
  EXPECT_EQ(login.Result()["prof_id"], anonymous.id);
  EXPECT_TRUE(b.Call("profile/info", Player{login.Result()["prof_id"], login.Result()["token"]}.Auth()).Ok());
  // Both sessions stay open: a sign-in on a second device does not end the first.
  EXPECT_TRUE(b.Call("profile/info", bound.Auth()).Ok());

  // This path takes the account id as the login; the test below passes an address in the same
  // field.
  auto base = b.Call("profile/login/base", {{"login", anonymous.id}, {"email", nullptr}, {"password", "secret-1"}});
  EXPECT_TRUE(base.Ok()) << base.envelope.dump();
}

// A wrong password and an unknown address get the same code, so the answer does not reveal which
// addresses have an account.
TEST_F(EmailBinding, WrongCredentialsAreOneRefusal) {
  Bind("bob@example.com", "secret-2");
  EXPECT_EQ(Login("bob@example.com", "wrong-pass").Code(), "credentials_invalid");
  EXPECT_EQ(Login("nobody@example.com", "secret-2").Code(), "credentials_invalid");
  EXPECT_EQ(b.Call("profile/login/base", {{"login", "bob@example.com"}, {"password", "x"}}).Code(),
            "credentials_invalid");
}

TEST_F(EmailBinding, AddressBelongsToOneAccount) {
  Bind("cat@example.com", "secret-3");
  Player other = b.NewPlayer();
  // Differs from the bound address only in case and still counts as the same one.
  EXPECT_EQ(b.Call("profile/bind-email", other.Auth({{"email", "CAT@example.com"}})).Code(), "email_taken");
  EXPECT_EQ(b.Call("profile/bind-email", other.Auth({{"email", "not-an-address"}})).Code(), "email_invalid");
}

TEST_F(EmailBinding, CodeAllowsFiveAttemptsAndFifteenMinutes) {
  Player player = b.NewPlayer();
  ASSERT_TRUE(b.Call("profile/bind-email", player.Auth({{"email", "dan@example.com"}})).Ok());
  uint32_t code = *b.service->Mail().LastCodeFor("dan@example.com");
  // code ^ 1 flips the lowest bit, so it is close to the right code but never equal to it: 1234
  // gives 1235, and 1235 gives 1234.
  for (int attempt = 0; attempt < 5; ++attempt)
    EXPECT_EQ(b.Call("profile/confirm-email-bind", player.Auth({{"code", code ^ 1}, {"pwd", "secret-4"}})).Code(),
              "code_invalid");
  EXPECT_EQ(b.Call("profile/confirm-email-bind", player.Auth({{"code", code}, {"pwd", "secret-4"}})).Code(),
            "code_invalid")
      << "the right code after five wrong ones";

  // Asking again issues a code with its own attempts. The answer below is code_expired and not
  // code_invalid, which shows that the five failures no longer count.
  ASSERT_TRUE(b.Call("profile/bind-email", player.Auth({{"email", "dan@example.com"}})).Ok());
  code = *b.service->Mail().LastCodeFor("dan@example.com");
  // Sixteen minutes on the harness clock is just past the limit of fifteen.
  b.Advance(std::chrono::minutes(16));
  EXPECT_EQ(b.Call("profile/confirm-email-bind", player.Auth({{"code", code}, {"pwd", "secret-4"}})).Code(),
            "code_expired");
}

TEST_F(EmailBinding, ShortPasswordIsRefusedAndTheCodeKept) {
  Player player = b.NewPlayer();
  ASSERT_TRUE(b.Call("profile/bind-email", player.Auth({{"email", "eve@example.com"}})).Ok());
  uint32_t code = *b.service->Mail().LastCodeFor("eve@example.com");
  // The code is right here, so only the password can be the reason. The same code works on the
  // next call, which means that a refused password must not consume it.
  EXPECT_EQ(b.Call("profile/confirm-email-bind", player.Auth({{"code", code}, {"pwd", "123"}})).Code(),
            "password_invalid");
  EXPECT_TRUE(b.Call("profile/confirm-email-bind", player.Auth({{"code", code}, {"pwd", "123456"}})).Ok());
}

TEST_F(EmailBinding, PasswordResetWithCode) {
  Bind("fay@example.com", "old-secret");
  // Counted before the request, because Bind has already caused a mail; the unknown address must
  // get a success answer but add no message.
  size_t mails = b.service->Mail().Messages().size();
  EXPECT_TRUE(b.Call("profile/confirm-password-reset", {{"email", "nobody@example.com"}}).Ok())
      << "an unknown address is not told apart";
  EXPECT_EQ(b.service->Mail().Messages().size(), mails);

  ASSERT_TRUE(b.Call("profile/confirm-password-reset", {{"email", "fay@example.com"}}).Ok());
  uint32_t code = *b.service->Mail().LastCodeFor("fay@example.com");
  // A wrong code changes nothing: the right one still works afterwards.
  EXPECT_EQ(b.Call("profile/reset-password", {{"email", "fay@example.com"}, {"code", code ^ 1}, {"password", "new-secret"}})
                .Code(),
            "code_invalid");
  EXPECT_TRUE(
      b.Call("profile/reset-password", {{"email", "fay@example.com"}, {"code", code}, {"password", "new-secret"}}).Ok());
  EXPECT_EQ(Login("fay@example.com", "old-secret").Code(), "credentials_invalid");
  EXPECT_TRUE(Login("fay@example.com", "new-secret").Ok());
}

// Two sessions are open before the change, one from Bind and one from Login. Both tokens stop
// working, including the one that made the change, and only the token in the answer continues.
TEST_F(EmailBinding, PasswordChangeEndsEveryOtherSession) {
  Player bound = Bind("gus@example.com", "old-secret");
  auto login = Login("gus@example.com", "old-secret");
  Player second{login.Result()["prof_id"], login.Result()["token"]};

  // The failed attempt leaves the session open, since the next call uses the same token.
  EXPECT_EQ(b.Call("profile/change-password", bound.Auth({{"old_pwd", "wrong"}, {"pwd", "new-secret"}})).Code(),
            "credentials_invalid");
  auto changed = b.Call("profile/change-password", bound.Auth({{"old_pwd", "old-secret"}, {"pwd", "new-secret"}}));
  ASSERT_TRUE(changed.Ok());
  Player renewed{bound.id, changed.Result()["token"]};
  EXPECT_TRUE(b.Call("profile/info", renewed.Auth()).Ok());
  EXPECT_EQ(b.Call("profile/info", bound.Auth()).Code(), "token_invalid");
  EXPECT_EQ(b.Call("profile/info", second.Auth()).Code(), "token_invalid");
  EXPECT_TRUE(Login("gus@example.com", "new-secret").Ok());

  // An account without a password cannot gain one here: an empty old password does not count as a
  // match.
  Player anonymous = b.NewPlayer();
  EXPECT_EQ(b.Call("profile/change-password", anonymous.Auth({{"old_pwd", ""}, {"pwd", "new-secret"}})).Code(),
            "credentials_invalid");
}

TEST_F(EmailBinding, RemovalEndsTheAccountAndFreesTheAddress) {
  Player bound = Bind("hal@example.com", "secret-5");
  ASSERT_TRUE(b.Call("profile/remove", bound.Auth()).Ok());
  EXPECT_EQ(b.Call("profile/info", bound.Auth()).Code(), "token_invalid");
  EXPECT_EQ(Login("hal@example.com", "secret-5").Code(), "credentials_invalid");
  // The checks are inside Bind: if the removed account still held the address, bind-email would be
  // refused and its expectation would fail.
  Bind("hal@example.com", "secret-6");
}

TEST_F(EmailBinding, OnlyHashesOfSecretsAreStored) {
  Player bound = Bind("ida@example.com", "clear-text-secret");
  // ASSERT_TRUE needs a function that returns void, as this lambda does. A failure leaves only the
  // lambda, and the log checks after it still run.
  b.service->Routes().Locked([&](Backend::Database& db) {
    auto account = db.Query("SELECT password_hash FROM accounts WHERE id = ?", bound.id);
    ASSERT_TRUE(account.Next());
    EXPECT_EQ(account.Text(0).rfind("pbkdf2_sha256$", 0), 0u);
    EXPECT_EQ(account.Text(0).find("clear-text-secret"), std::string::npos);
    // Searches the hash column for the token as the client holds it; a match would mean that it
    // was stored unhashed.
    auto sessions = db.Query("SELECT count(*) FROM sessions WHERE token_hash = ?", bound.token);
    ASSERT_TRUE(sessions.Next());
    EXPECT_EQ(sessions.Int(0), 0) << "the token itself is not stored";
  });
  // The log has collected every line since the harness was built, so it covers the binding, where
  // both secrets were sent.
  EXPECT_EQ(b.log.find(bound.token), std::string::npos);
  EXPECT_EQ(b.log.find("clear-text-secret"), std::string::npos);
}

}  // namespace
}  // namespace BackendTests
