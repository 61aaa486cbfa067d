// Every call of the profile, configuration and onboarding clients against the loopback
// backend: the exact path, the exact body (credentials only where the call is authorised,
// no body at all for "config/common") and the answer read back.
#include <gtest/gtest.h>

#include <functional>

#include "app/profile/api/CommonApiClient.h"
#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/api/TutorialApiClient.h"
#include "support/TestHttpServer.h"
#include "ProfileTestEnv.h"

using namespace Vornek::Quintar;
using Vornek::Framework::Async::Task;
using TestSupport::ScriptedAnswer;
using TestSupport::Started;
using TestSupport::Watch;

namespace ProfileTests {
namespace {

// Sends each client call to a local HTTP server and compares the request with a table row, then
// checks the answer the client read back. A row supplies the path, the scripted result, the
// expected body and a function that starts the call on one of these clients. The parameterised
// test builds a new environment, server and set of clients for every row, so rows share no state.
// A separate test covers successful answers that carry no result.
struct Clients {
  std::shared_ptr<CommonApiClient> common;
  std::shared_ptr<ProfileApiClient> profile;
  std::shared_ptr<TutorialApiClient> tutorial;
};

// The members without braces, so that Authorised() can append more after them. The values must
// match the SignedIn() calls below, and since bodies are compared as text, id has to stay before
// token.
constexpr const char* kCredentials = R"("id":"u-7","token":"tok-7")";

// Authorised() gives {"id":"u-7","token":"tok-7"}, and with "score":420 as the argument it gives
// {"id":"u-7","token":"tok-7","score":420}. Pass the fields without braces or a leading comma, in
// the order the client writes them.
std::string Authorised(const std::string& fields = "") {
  return std::string("{") + kCredentials + (fields.empty() ? "" : "," + fields) + "}";
}

struct WireCase {
  // Also becomes the suffix of the generated test's name, so it must be unique in the table and
  // made of letters and digits.
  const char* name;
  // Written without the leading slash. The test adds it when comparing the request target.
  const char* path;
  std::string answerResult;  // the envelope's "result"
  // Empty means that no body is expected at all, and the Content-Type check depends on this too.
  // An empty JSON object would have to be written as "{}".
  std::string body;          // expected request body, byte for byte
  // Starts the call and returns without waiting. The test settles the environment afterwards.
  std::function<Started(Clients&)> call;
};

// GoogleTest finds this overload by its name and prints the row's name on failure. Without it the
// message would show the struct's raw bytes.
void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

class ApiClientsWire : public ::testing::TestWithParam<WireCase> {};

// Both credentials and body are fixed text, so any change in field names, field order or number
// format fails the row. When a client's request changes on purpose, its row has to change with it.
TEST_P(ApiClientsWire, PostsExactlyThisBody) {
  const auto& c = GetParam();
  ProfileTestEnv env;
  TestSupport::TestHttpServer server;
  // Only the row's own path gets a scripted answer. A call to another path would not receive the
  // expected result.
  server.SetFallback(c.path, ScriptedAnswer::Ok(c.answerResult));
  auto auth = SignedIn("u-7", "tok-7");
  Clients clients{std::make_shared<CommonApiClient>(server.BaseUrl()),
                  std::make_shared<ProfileApiClient>(server.BaseUrl(), auth),
                  std::make_shared<TutorialApiClient>(server.BaseUrl(), auth)};

  // Nothing is checked until the environment has settled, because the request and its answer
  // travel asynchronously.
  Started started = c.call(clients);
  env.Settle();

  // Completion is asserted before the fault and the result are looked at. A call still under way
  // fails here and not with a misleading message further down.
  ASSERT_TRUE(started.completed());
  // Compared with an empty text, so a failure prints the fault itself.
  ASSERT_EQ(started.fault(), "");
  // Counts requests over the whole server, not just this path, so a retry or an extra call
  // elsewhere fails too. It also comes before the first request is taken out of the list.
  ASSERT_EQ(server.TotalRequestCount(), 1u);
  const auto request = server.Requests(c.path).at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, std::string("/") + c.path);
  EXPECT_EQ(request.body, c.body);
  // A call without a body must not announce a type for one, so the header has to be absent, not
  // merely empty.
  if (c.body.empty()) {
    EXPECT_FALSE(request.Header("Content-Type"));
  } else {
    EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  }
  // Runs the row's own checks on the answer. It comes last, after the request is known to be
  // right.
  started.checkResult();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApiClientsWire,
    ::testing::Values(
        // Without id and token although a player is signed in.
        WireCase{"ConfigCommon", "config/common", R"({"tournament_id":"t-1"})", "",
                 [](Clients& c) {
                   return Watch<std::shared_ptr<CommonConfigGetResponseData>>(
                       c.common->GetUserConfigAsync(), [](const auto& r) {
                         // Stops this lambda before a null pointer is dereferenced. The other
                         // readers of a single object guard themselves in the same way.
                         ASSERT_TRUE(r);
                         EXPECT_EQ(r->tournamentId, "t-1");
                       });
                 }},
        WireCase{"ProfileInfo", "profile/info", R"({"name":"Neo"})", Authorised(),
                 [](Clients& c) {
                   return Watch<std::shared_ptr<ProfileGetResponseData>>(c.profile->GetProfileAsync(),
                                                                         [](const auto& r) {
                                                                           ASSERT_TRUE(r);
                                                                           EXPECT_EQ(r->name, "Neo");
                                                                         });
                 }},
        WireCase{"SetProperty", "profile/set-property", "null",
                 Authorised(R"("key":"SOUNDS_DISABLED","value":"true")"),
                 [](Clients& c) {
                   // The value is a text, not a boolean: it has to arrive as "true" in quotes, as
                   // the expected body shows.
                   SendSetPropertyData data;
                   data.key = "SOUNDS_DISABLED";
                   data.value = "true";
                   return Watch(c.profile->SetProperty(data));
                 }},
        WireCase{"ChangeName", "profile/change-name", "null", Authorised(R"("name":"Trinity")"),
                 [](Clients& c) { return Watch(c.profile->ChangeNameAsync("Trinity")); }},
        WireCase{"ChangeAvatar", "profile/change-avatar", "null", Authorised(R"("avatar_image":"avatar_3")"),
                 [](Clients& c) { return Watch(c.profile->ChangeAvatarAsync("avatar_3")); }},
        // Only the address: the password travels with the code.
        WireCase{"SignUp", "profile/bind-email", "null", Authorised(R"("email":"neo@example.com")"),
                 [](Clients& c) { return Watch(c.profile->SignUpAsync("neo@example.com")); }},
        WireCase{"ConfirmEmail", "profile/confirm-email-bind", R"({"id":"u-8","token":"tok-8"})",
                 Authorised(R"("code":4321,"pwd":"pw-1")"),
                 [](Clients& c) {
                   // The code goes out as a bare number, 4321, while the password is quoted under
                   // "pwd". The answer brings an id and a token that differ from the signed-in
                   // ones, so reading back the old credentials would be noticed.
                   return Watch<std::shared_ptr<SetEmailCodeResponseData>>(
                       c.profile->SendEmailCodeAsync({4321, "pw-1"}), [](const auto& r) {
                         ASSERT_TRUE(r);
                         EXPECT_EQ(r->id, "u-8");
                         EXPECT_EQ(r->token, "tok-8");
                       });
                 }},
        WireCase{"SendResetCode", "profile/confirm-password-reset", "null", R"({"email":"neo@example.com"})",
                 [](Clients& c) { return Watch(c.profile->SendResetPasswordEmailAsync("neo@example.com")); }},
        WireCase{"ResetPassword", "profile/reset-password", "null",
                 R"({"email":"neo@example.com","code":77,"password":"pw-2"})",
                 [](Clients& c) { return Watch(c.profile->ResetPasswordAsync({"neo@example.com", 77, "pw-2"})); }},
        WireCase{"ChangePassword", "profile/change-password", R"({"token":"tok-9"})",
                 Authorised(R"("old_pwd":"old-pw","pwd":"new-pw")"),
                 [](Clients& c) {
                   // The argument order matters, because both values are plain texts and a swap
                   // would still compile: the old password comes first and is sent as "old_pwd",
                   // the new one as "pwd".
                   return Watch<std::shared_ptr<ChangePasswordResponseData>>(
                       c.profile->ChangePasswordAsync({"old-pw", "new-pw"}), [](const auto& r) {
                         ASSERT_TRUE(r);
                         EXPECT_EQ(r->token, "tok-9");
                       });
                 }},
        WireCase{"RemoveAccount", "profile/remove", "null", Authorised(),
                 [](Clients& c) { return Watch(c.profile->RemoveAccount()); }},
        // The environment goes out under "build".
        WireCase{"SetVersion", "profile/set-version", "null",
                 Authorised(R"("platform":"android","version":"1.4.2","build":"production")"),
                 [](Clients& c) { return Watch(c.profile->SetVersion({"android", "1.4.2", "production"})); }},
        WireCase{"UpdateSession", "profile/update-session", R"({"session_id":12})", Authorised(),
                 [](Clients& c) {
                   return Watch<std::shared_ptr<UpdateSessionResponseData>>(c.profile->UpdateSession(),
                                                                            [](const auto& r) {
                                                                              ASSERT_TRUE(r);
                                                                              EXPECT_EQ(r->sessionId, 12u);
                                                                            });
                 }},
        WireCase{"WithdrawAmount", "withdraw/amount", R"({"token":25.5,"ticket":3})", Authorised(),
                 [](Clients& c) {
                   return Watch<std::shared_ptr<GetWithdrawalAvailableItemsResponseData>>(
                       c.profile->GetWithdrawalAvailableItems(), [](const auto& r) {
                         ASSERT_TRUE(r);
                         // 25.5 has an exact binary form, so comparing for equality is reliable. A
                         // value such as 0.1 would be a poorer choice if the type ever changed.
                         EXPECT_EQ(r->token, 25.5);
                         // The answer has the integer 3, so this also checks that a whole number
                         // in the JSON is accepted for a fractional field.
                         EXPECT_EQ(r->ticket, 3.0);
                       });
                 }},
        WireCase{"Withdraw", "withdraw/create", "null", Authorised(R"("amount":12.5,"email":"neo@example.com")"),
                 [](Clients& c) {
                   Vornek::Quintar::Data::WithdrawData data;
                   data.email = "neo@example.com";
                   // Set after the address, yet the expected body has amount first: the order on
                   // the wire comes from the client's serialisation and not from these
                   // assignments.
                   data.amount = 12.5;
                   return Watch(c.profile->WithdrawAsync(data));
                 }},
        WireCase{"CommitTutorialScore", "onboarding/commit-score", "null", Authorised(R"("score":420)"),
                 [](Clients& c) { return Watch(c.tutorial->CompleteTutorialGameStepAsync(420)); }},
        WireCase{"TutorialResults", "onboarding/game-result",
                 R"([{"id":"u-7","name":"Neo","place":1,"score":420,"reward":1.5,"medals":3},null])", Authorised(),
                 [](Clients& c) {
                   return Watch<std::vector<std::shared_ptr<TutorialRoundPlaceRewardData>>>(
                       c.tutorial->GetTutorialGameResultsAsync(), [](const auto& r) {
                         // The size is asserted before the elements are indexed. It must be 2,
                         // because the null entry counts and is not dropped from the list.
                         ASSERT_EQ(r.size(), 2u);
                         ASSERT_TRUE(r[0]);
                         EXPECT_EQ(r[0]->place, 1u);
                         EXPECT_EQ(r[0]->reward, 1.5);
                         EXPECT_EQ(r[0]->medals, 3u);
                         // The null entry stays in its place as a null pointer, so code that walks
                         // these results has to check every element.
                         EXPECT_FALSE(r[1]);
                       });
                 }},
        WireCase{"RegisterStep", "onboarding/profile-setup", "null", Authorised(),
                 [](Clients& c) { return Watch(c.tutorial->CompleteRegisterStepAsync()); }},
        WireCase{"RealGameStep", "onboarding/complete", "null", Authorised(),
                 [](Clients& c) { return Watch(c.tutorial->CompleteRealGameStepAsync()); }},
        WireCase{"OnboardingInfo", "onboarding/info", R"({"game_id":"blocks"})", Authorised(),
                 [](Clients& c) {
                   return Watch<std::shared_ptr<OnboardingInfoResponseData>>(
                       c.tutorial->GetOnboardingGameIdAsync(), [](const auto& r) {
                         ASSERT_TRUE(r);
                         EXPECT_EQ(r->gameId, "blocks");
                       });
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A success without "result" (or with a null one) reads as nothing, never as a fault.
TEST(ApiClientsAnswer, SuccessWithoutAResultReadsAsNullOrEmpty) {
  ProfileTestEnv env;
  TestSupport::TestHttpServer server;
  // Body() gives the complete answer text, which is how "result" can be left out altogether.
  // Ok("null") on the next lines keeps the field but makes it null, so both forms are covered.
  server.SetFallback("config/common", ScriptedAnswer::Body(R"({"success":true})"));
  server.SetFallback("profile/info", ScriptedAnswer::Ok("null"));
  server.SetFallback("onboarding/game-result", ScriptedAnswer::Ok("null"));
  auto auth = SignedIn("u-7", "tok-7");
  auto common = std::make_shared<CommonApiClient>(server.BaseUrl());
  auto profile = std::make_shared<ProfileApiClient>(server.BaseUrl(), auth);
  auto tutorial = std::make_shared<TutorialApiClient>(server.BaseUrl(), auth);

  // The three calls are started together and settled once. They use different paths, so each gets
  // its own scripted answer in whatever order they arrive.
  auto config = common->GetUserConfigAsync();
  auto info = profile->GetProfileAsync();
  auto results = tutorial->GetTutorialGameResultsAsync();
  env.Settle();

  // Guards the GetResult() calls below, which need finished tasks.
  ASSERT_TRUE(config.IsCompleted() && info.IsCompleted() && results.IsCompleted());
  // Joining the texts checks three tasks at once: a fault in any of them makes the sum non-empty,
  // and the message shows its text but not which call it came from.
  EXPECT_EQ(FaultText(config) + FaultText(info) + FaultText(results), "");
  EXPECT_FALSE(config.GetResult());
  EXPECT_FALSE(info.GetResult());
  // A list result differs from the two objects above: it comes back as an empty vector and not as
  // a null pointer, so callers can loop over it without a check.
  EXPECT_TRUE(results.GetResult().empty());
}

}  // namespace
}  // namespace ProfileTests
