// The profile part against the backend stand-in on the virtual clock: the start loads what the
// stand-in holds, the session is renewed every minute, and what an operation changes there is
// what the next "profile/info" and the next sign-in see.
#include <gtest/gtest.h>

#include "ProfilePmFixture.h"
#include "support/BackendFixture.h"

namespace ProfileOperationsTests {
namespace {

using Backend::Fault;
using Backend::FaultKind;
using TestSupport::BackendCredentials;

class ProfilePmEndToEndTest : public ProfilePmFixture {
 protected:
  // The part goes before the stand-in stops, so it has no idle connection to wait out.
  ~ProfilePmEndToEndTest() override {
    if (pm) pm->Dispose();
    pm.reset();
    env.runtime.StepFrame(0);
  }

  BackendCredentials Start() {
    BackendCredentials account = backend.NewAccount();
    SignIn(account.id, account.token);
    Create(backend.BaseUrl());
    env.Settle();
    return account;
  }
  // "profile/info" of the signed-in account as the stand-in answers it now.
  Backend::Json Info() {
    // Uses the credentials held at the moment of the call, so after a token change it also tests
    // the new token. An answer without "result" gives a null value, which is_object() tells apart
    // from a real profile.
    return backend.Call("profile/info", {{"id", UserId()}, {"token", Token()}}).value("result", Backend::Json());
  }
  // A rule names a path and a failure. With "calls=3" it ends after three requests; without a
  // count it stays until the faults are cleared.
  void AddFault(const std::string& rule) { backend->Faults().Add(Fault::Parse(rule, backend.Now())); }

  // A member of the derived class is destroyed before the base fixture's members, so the
  // destructor above has to let go of the part first.
  TestSupport::BackendFixture backend;
};

TEST_F(ProfilePmEndToEndTest, AFirstStartFillsTheProfileGivesItAnAvatarAndOpensASession) {
  Start();
  ASSERT_EQ(initializedCount, 1);
  EXPECT_TRUE(repositoryInitializedState->Value());
  EXPECT_TRUE(retries.empty());

  const Backend::Json info = Info();
  EXPECT_EQ(profile.name->Value(), info.value("name", ""));
  EXPECT_EQ(profile.name->Value().rfind("Player", 0), 0u);
  EXPECT_EQ(profile.tickets->Value(), 3u);
  EXPECT_EQ(profile.tokens->Value(), 0);
  EXPECT_FALSE(profile.emailValidated->Value());
  EXPECT_EQ(profile.tutorialStep->Value(), Data::TutorialStep::TUTORIAL_GAME);
  EXPECT_EQ(profile.tournamentPass->Value(), nullptr);
  // A new account has no avatar: the list's first one is given to it before the start ends.
  EXPECT_EQ(profile.avatarImage->Value(), "avatar_1");
  EXPECT_EQ(info.value("avatar_image", ""), "avatar_1");
  EXPECT_EQ(profile.sessionNum->Value(), 1u);
  EXPECT_EQ(Posts("profile/set-version"), 1u);

  EXPECT_EQ(analytics.Field("first_loading_time", "step"), "startup_profile_init");
  EXPECT_EQ(analytics.Field("first_loading_time", "event_category"), "system");
  EXPECT_GT(lastStep->Value(), startLoading + std::chrono::seconds(8));
}

TEST_F(ProfilePmEndToEndTest, TheSessionIsRenewedEveryMinuteAndAFailedRenewalStopsNothing) {
  Start();
  ASSERT_EQ(Posts("profile/update-session"), 1u);
  // 59 s stays just short of the period, and the 1.5 s below bring the total to 60.5 s, past it.
  // The two steps fix the interval from both sides.
  env.runtime.StepFrame(59);
  env.Settle();
  EXPECT_EQ(Posts("profile/update-session"), 1u);
  env.runtime.StepFrame(1.5);
  env.Settle();
  EXPECT_EQ(Posts("profile/update-session"), 2u);

  // The stand-in refuses the renewals for over half an hour (a minute and the retries each):
  // it then counts a new session, and the first renewal after the gap brings its number.
  AddFault("profile/update-session:status=503");
  // 26 minutes of frames alone are less than the half hour needed. The retry window settled after
  // each of them adds the rest.
  for (int renewal = 0; renewal < 26; ++renewal) {
    env.runtime.StepFrame(60);
    env.Settle(ProfileTests::kRetryWindowSeconds);
  }
  // Refused renewals leave the number as it was: a failure neither clears nor raises it.
  EXPECT_EQ(profile.sessionNum->Value(), 1u);
  backend->Faults().Clear();
  env.runtime.StepFrame(60);
  env.Settle();
  EXPECT_EQ(profile.sessionNum->Value(), 2u);
  // The new session does not count as another start of the part.
  EXPECT_EQ(initializedCount, 1);
}

TEST_F(ProfilePmEndToEndTest, AFailedStartIsOfferedAgainWholeBehindTheNoInternetScreen) {
  BackendCredentials account = backend.NewAccount();
  SignIn(account.id, account.token);
  AddFault("profile/set-version:status=503,calls=3");  // every attempt of one request
  Create(backend.BaseUrl());
  env.Settle(ProfileTests::kRetryWindowSeconds);
  ASSERT_EQ(retries.size(), 1u);
  EXPECT_EQ(initializedCount, 0);
  EXPECT_FALSE(repositoryInitializedState->Value());
  // The session is opened only after the version was accepted, so a start that fails there has not
  // opened one.
  EXPECT_EQ(Posts("profile/update-session"), 0u);
  EXPECT_EQ(profile.avatarImage->Value(), "avatar_1") << "what the load wrote stays";

  // Nothing is served before a start succeeds.
  EXPECT_TRUE(Run(*changeName, std::string("Early")).empty());

  retries[0]();
  env.Settle();
  EXPECT_EQ(initializedCount, 1);
  // The retry repeats the start from its first request and not from the step that failed.
  EXPECT_EQ(Posts("profile/info"), 2u) << "the retry loads again";
  EXPECT_EQ(Posts("profile/change-avatar"), 1u) << "the second load found the avatar";
  EXPECT_EQ(retries.size(), 1u);
}

// The avatar step comes after the load and before the version is sent. Its failure therefore stops
// the start with no "profile/set-version" request made.
TEST_F(ProfilePmEndToEndTest, AnAvatarThatCannotBeGivenFailsTheStart) {
  BackendCredentials account = backend.NewAccount();
  SignIn(account.id, account.token);
  AddFault("profile/change-avatar:status=503,calls=3");
  Create(backend.BaseUrl());
  env.Settle(ProfileTests::kRetryWindowSeconds);
  ASSERT_EQ(retries.size(), 1u);
  EXPECT_EQ(env.CountContaining("Change avatar on load failure."), 1u);
  EXPECT_EQ(profile.avatarImage->Value(), "");
  EXPECT_EQ(Posts("profile/set-version"), 0u);

  retries[0]();
  env.Settle();
  EXPECT_EQ(initializedCount, 1);
  EXPECT_EQ(profile.avatarImage->Value(), "avatar_1");
}

TEST_F(ProfilePmEndToEndTest, AnEmptyAvatarListFailsTheStartWithAClearError) {
  // Emptied before the part is created, as the list is needed during the start itself.
  avatars->Clear();
  Start();
  EXPECT_EQ(initializedCount, 0);
  ASSERT_EQ(retries.size(), 1u);
  EXPECT_EQ(env.CountContaining("the profile has no avatar and the avatar list is empty"), 1u);
  // With nothing to choose from, the start fails before any request for an avatar is sent.
  EXPECT_EQ(Posts("profile/change-avatar"), 0u);
}

TEST_F(ProfilePmEndToEndTest, ANameChangeIsSeenByTheNextProfileAnswer) {
  Start();
  EXPECT_EQ(Run(*changeName, std::string("Neo")), (States{OperationState::InProgress, OperationState::Success}));
  EXPECT_EQ(profile.name->Value(), "Neo");
  EXPECT_EQ(Info().value("name", ""), "Neo");
  EXPECT_EQ(tutorialStepsCompleted, 0);

  // The same name again: no request, and in the registration step it still completes it.
  profile.tutorialStep->SetValue(Data::TutorialStep::REGISTER);
  // The tutorial step was moved to registration just above. The operation reports the usual two
  // states though the name is unchanged.
  EXPECT_EQ(Run(*changeName, std::string("Neo")), (States{OperationState::InProgress, OperationState::Success}));
  // Still the one request from the first change, so the second success was decided locally.
  EXPECT_EQ(Posts("profile/change-name"), 1u);
  EXPECT_EQ(tutorialStepsCompleted, 1);

  // A name the stand-in refuses changes nothing here.
  EXPECT_EQ(Run(*changeName, std::string("   ")), (States{OperationState::InProgress, OperationState::Failure}));
  EXPECT_EQ(profile.name->Value(), "Neo");
}

TEST_F(ProfilePmEndToEndTest, AnAvatarChangeIsSeenByTheNextProfileAnswer) {
  Start();
  EXPECT_EQ(Run(*changeAvatar, std::string("avatar_2")), (States{OperationState::InProgress, OperationState::Success}));
  EXPECT_EQ(profile.avatarImage->Value(), "avatar_2");
  EXPECT_EQ(Info().value("avatar_image", ""), "avatar_2");
  // The start has already sent one such request for the first avatar, so the count is taken here
  // and compared instead of being expected as zero.
  const size_t posts = Posts("profile/change-avatar");
  EXPECT_EQ(Run(*changeAvatar, std::string()), (States{OperationState::InProgress, OperationState::Failure}));
  EXPECT_EQ(Posts("profile/change-avatar"), posts);
}

TEST_F(ProfilePmEndToEndTest, BindingAnEmailReplacesTheCredentialsWithTheConfirmedOnes) {
  const BackendCredentials account = Start();
  // This operation reports only its final state, unlike the name change, which reports InProgress
  // first.
  EXPECT_EQ(Run(*signUp, std::string("not an address")), States{OperationState::Failure});
  EXPECT_EQ(Posts("profile/bind-email"), 0u);
  EXPECT_EQ(Run(*signUp, std::string("neo@example.com")), States{OperationState::Success});
  auto code = backend->Mail().LastCodeFor("neo@example.com");
  ASSERT_TRUE(code);

  // Builds a code that is surely wrong but still in range: 123456 becomes 123457, while 999999
  // would become 1000000 and turns into 1 instead.
  EXPECT_EQ(Run(*sendEmailCode, SendEmailCodeData{*code + 1 == 1000000 ? 1 : *code + 1, "secret-pw"}),
            States{OperationState::Failure});
  EXPECT_FALSE(profile.emailValidated->Value());
  EXPECT_EQ(Run(*sendEmailCode, SendEmailCodeData{*code, "secret-pw"}), States{OperationState::Success});
  EXPECT_TRUE(profile.emailValidated->Value());
  EXPECT_EQ(UserId(), account.id);
  EXPECT_NE(Token(), account.token);
  EXPECT_TRUE(Info().value("validated", false)) << "the new token is the account's";
  EXPECT_FALSE(backend.Call("profile/info", {{"id", account.id}, {"token", account.token}}).value("success", true));
}

TEST_F(ProfilePmEndToEndTest, APasswordResetSetsTheNewPasswordAndKeepsTheCredentials) {
  Start();
  Run(*signUp, std::string("neo@example.com"));
  // If no mail was found the code becomes 0. The result is not checked here, so a failed binding
  // would show up only in the checks further down.
  Run(*sendEmailCode, SendEmailCodeData{backend->Mail().LastCodeFor("neo@example.com").value_or(0), "secret-pw"});
  // Taken after the binding, which itself changes the token. An earlier copy would differ for that
  // reason alone.
  const std::string token = Token();

  EXPECT_EQ(Run(*forgotPassword, std::string()), States{OperationState::Failure});
  EXPECT_EQ(Run(*forgotPassword, std::string("neo@")), States{OperationState::Failure});
  EXPECT_EQ(Posts("profile/confirm-password-reset"), 0u);
  EXPECT_EQ(Run(*forgotPassword, std::string("neo@example.com")), States{OperationState::Success});
  auto code = backend->Mail().LastCodeFor("neo@example.com");
  ASSERT_TRUE(code);
  // An empty password is refused before anything is sent, so the code stays unused and serves for
  // the real reset below.
  EXPECT_EQ(Run(*resetPassword, ResetPasswordData{"neo@example.com", *code, ""}), States{OperationState::Failure});
  EXPECT_EQ(Posts("profile/reset-password"), 0u);
  EXPECT_EQ(Run(*resetPassword, ResetPasswordData{"neo@example.com", *code, "new-secret"}),
            States{OperationState::Success});
  EXPECT_EQ(Token(), token);
  // The credentials did not change, so only a login with the new password can show that the reset
  // took effect.
  EXPECT_TRUE(backend.Call("profile/login-by-email", {{"email", "neo@example.com"}, {"password", "new-secret"}})
                  .value("success", false));
}

TEST_F(ProfilePmEndToEndTest, APasswordChangeKeepsTheIdAndTakesTheNewToken) {
  const BackendCredentials account = Start();
  // Binding an email is what gives the account its first password, "secret-pw", which the change
  // below has to present as the old one.
  Run(*signUp, std::string("neo@example.com"));
  Run(*sendEmailCode, SendEmailCodeData{backend->Mail().LastCodeFor("neo@example.com").value_or(0), "secret-pw"});
  const std::string before = Token();

  EXPECT_EQ(Run(*changePassword, Data::ChangePasswordData{"wrong-pw", "other-pw"}),
            (States{OperationState::InProgress, OperationState::Failure}));
  // A refused change leaves the signed-in token alone.
  EXPECT_EQ(Token(), before);
  EXPECT_EQ(Run(*changePassword, Data::ChangePasswordData{"secret-pw", "other-pw"}),
            (States{OperationState::InProgress, OperationState::Success}));
  EXPECT_EQ(UserId(), account.id);
  EXPECT_NE(Token(), before);
  EXPECT_TRUE(Info().is_object()) << "the new token works";
}

// The answer to a password change brings a new token for the account that asked. If that account
// is no longer the signed-in one, the token must not be written over the credentials of the next
// player or over a sign-out.
TEST_F(ProfilePmEndToEndTest, APasswordChangeThatEndsAfterTheAccountWentNeverSignsTheNextPlayerIn) {
  Start();
  Run(*signUp, std::string("neo@example.com"));
  Run(*sendEmailCode, SendEmailCodeData{backend->Mail().LastCodeFor("neo@example.com").value_or(0), "secret-pw"});
  const BackendCredentials next = backend.NewAccount();

  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    std::string userAfter;
  };
  const Case cases[] = {
      {"account switch", [&] { SignIn(next.id, next.token); }, next.id},
      {"sign-out", [&] { authData->SetValue(nullptr); }, "<none>"},
  };
  // Follows the account's current password through the loop: "secret-pw", then "secret-pw!", then
  // "secret-pw!!". Each case needs the previous one's result as its old password.
  std::string password = "secret-pw";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read before the switch or sign-out, after which the current id is another one or none.
    const std::string neoId = UserId();
    States states;
    std::string newPassword = password + "!";
    changePassword->Notify({password, newPassword}, [&states](OperationState s) { states.push_back(s); });
    c.meanwhile();  // before the answer is back
    pm->Dispose();  // the gaming state goes with the account; the change is seen through
    env.Settle();
    // The callback is still answered after the disposal, unlike that of a name change.
    EXPECT_EQ(states, (States{OperationState::InProgress, OperationState::Success}));
    EXPECT_EQ(UserId(), c.userAfter);
    if (c.userAfter == next.id) {
      EXPECT_EQ(Token(), next.token);
    }
    password = newPassword;

    // Back to the first account for the next case.
    auto login = backend.Call("profile/login-by-email", {{"email", "neo@example.com"}, {"password", password}});
    ASSERT_TRUE(login.value("success", false)) << login.dump();
    // The token from this fresh login is used, and a new part is created after it because the old
    // one was disposed above.
    SignIn(neoId, login["result"].value("token", ""));
    Create(backend.BaseUrl());
    env.Settle();
  }
}

TEST_F(ProfilePmEndToEndTest, APasswordChangeFinishesAfterDisposalForTheSameAccount) {
  Start();
  Run(*signUp, std::string("neo@example.com"));
  Run(*sendEmailCode, SendEmailCodeData{backend->Mail().LastCodeFor("neo@example.com").value_or(0), "secret-pw"});
  const std::string before = Token();
  // An empty callback must be accepted both for the first state and for the final one, which comes
  // after the disposal.
  changePassword->Notify({"secret-pw", "other-pw"}, {});  // no callback: nothing to report to
  pm->Dispose();
  env.Settle();
  // The same account is still signed in, so here the new token is taken over even though the part
  // is gone.
  EXPECT_NE(Token(), before);
  EXPECT_TRUE(Info().is_object());
}

TEST_F(ProfilePmEndToEndTest, ADisposedPartAnswersNoKeptOperation) {
  Start();
  States states;
  changeName->Notify("Late", [&states](OperationState s) { states.push_back(s); });
  pm->Dispose();
  env.Settle();
  // InProgress was reported inside the notification, before the disposal. The final state is
  // dropped, and the name is not written locally.
  EXPECT_EQ(states, States{OperationState::InProgress});
  EXPECT_NE(profile.name->Value(), "Late");
  // Two full renewal periods pass, so a timer still running would have raised the count above the
  // single request of the start.
  env.runtime.StepFrame(120);
  env.Settle();
  EXPECT_EQ(Posts("profile/update-session"), 1u) << "the session timer went with the part";
}

}  // namespace
}  // namespace ProfileOperationsTests
