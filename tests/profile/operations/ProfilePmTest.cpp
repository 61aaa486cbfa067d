// The profile part's reading of answers a scripted server gives (the stand-in never sends
// them): the onboarding stages, the tournament pass, the custom properties merged into what is
// there, and answers the profile cannot be built from.
#include <gtest/gtest.h>

#include <string>

#include "ProfilePmFixture.h"
#include "support/TestHttpServer.h"

namespace ProfileOperationsTests {
namespace {

using TestSupport::ScriptedAnswer;

// Signs in and scripts the calls a start makes besides profile/info, whose answer each test gives
// through StartWith. The session answer carries 41, the number a started profile is expected to
// show.
class ProfilePmTest : public ProfilePmFixture {
 protected:
  ProfilePmTest() {
    SignIn("u-7", "tok-7");
    server.SetFallback("profile/set-version", ScriptedAnswer::Ok());
    server.SetFallback("profile/update-session", ScriptedAnswer::Ok(R"({"session_id":41})"));
    server.SetFallback("profile/change-avatar", ScriptedAnswer::Ok());
  }
  // Repeats the base teardown because server, a member of this class, is destroyed before the base
  // destructor runs. The part has to be gone while its server still answers; the base then finds
  // pm null.
  ~ProfilePmTest() override {
    if (pm) pm->Dispose();
    pm.reset();
    env.runtime.StepFrame(0);
  }
  // The answer must be in place before Create, since the part asks for the profile as it starts.
  // Settle lets that exchange finish, so a test can check results right after this returns.
  void StartWith(const std::string& profileJson) {
    server.SetFallback("profile/info", ScriptedAnswer::Ok(profileJson));
    Create(server.BaseUrl());
    env.Settle();
  }

  TestSupport::TestHttpServer server;
};

constexpr const char* kFullProfile = R"({
  "name": "Trinity", "items": {"ticket": 7, "token": 12.5}, "tours": 2, "validated": true,
  "tutor_passed": true, "withdraw": 1, "lang": "en", "avatar_image": "avatar_9", "games_count": 31,
  "onboarding_status": "configured", "tournament_pass": {"tournament_id": "t-1", "ad_payment": true},
  "is_payer": true, "is_cheater": true, "payment_sum": 19.99, "withdraw_sum": 5.5, "ads_viewed": 12,
  "lifetime_ads_revenue": 0.75, "custom_properties": {"SOUNDS_DISABLED": "true", "LEVEL": "3"}})";

TEST_F(ProfilePmTest, EveryFieldOfTheAnswerReachesItsMember) {
  // Two local entries meet two answered ones and share LEVEL, so 2 + 2 - 1 = 3 remain, with LEVEL
  // going from "2" to "3".
  profile.customProperties->Set("LOCAL_ONLY", "1");
  profile.customProperties->Set("LEVEL", "2");
  StartWith(kFullProfile);
  ASSERT_EQ(initializedCount, 1);
  EXPECT_EQ(profile.name->Value(), "Trinity");
  EXPECT_EQ(profile.tickets->Value(), 7u);
  EXPECT_EQ(profile.tokens->Value(), 12.5);
  EXPECT_TRUE(profile.emailValidated->Value());
  EXPECT_EQ(profile.avatarImage->Value(), "avatar_9");
  // avatar_9 is missing from the avatars list, yet it is kept as answered and no replacement is
  // sent to the server.
  EXPECT_EQ(server.RequestCount("profile/change-avatar"), 0u);
  EXPECT_EQ(profile.gamesCount->Value(), 31u);
  EXPECT_EQ(profile.tutorialStep->Value(), Data::TutorialStep::REAL_GAME);
  ASSERT_NE(profile.tournamentPass->Value(), nullptr);
  EXPECT_EQ(profile.tournamentPass->Value()->tournamentId, "t-1");
  EXPECT_TRUE(profile.tournamentPass->Value()->adPayed);
  EXPECT_EQ(profile.tournamentPass->Value()->passId, "");
  EXPECT_TRUE(profile.payer->Value());
  EXPECT_TRUE(profile.cheater->Value());
  EXPECT_EQ(profile.paymentsSum->Value(), 19.99);
  EXPECT_EQ(profile.withdrawSum->Value(), 5.5);
  EXPECT_EQ(profile.adsViewed->Value(), 12u);
  EXPECT_EQ(profile.lifetimeAdsRevenue->Value(), 0.75);
  EXPECT_EQ(profile.sessionNum->Value(), 41u);
  // Entries the answer lacks stay; the ones it has are replaced.
  EXPECT_EQ(profile.customProperties->Count(), 3u);
  EXPECT_EQ((*profile.customProperties)["LOCAL_ONLY"], "1");
  EXPECT_EQ((*profile.customProperties)["LEVEL"], "3");
  EXPECT_EQ((*profile.customProperties)["SOUNDS_DISABLED"], "true");

  // The search text fixes the order of the three fields and allows no spaces between them. It also
  // shows that the environment travels under the name "build".
  const auto version = server.Requests("profile/set-version");
  ASSERT_EQ(version.size(), 1u);
  EXPECT_NE(version[0].body.find(R"("platform":"android","version":"1.4.2","build":"production")"), std::string::npos)
      << version[0].body;
}

// Needs no part or server, as both functions are called on the class. "Configured" does not match
// "configured": the comparison is case-sensitive, and a status that matches none of the known
// stages counts as COMPLETED.
TEST(ProfilePmMapping, OnboardingStagesAndTournamentPasses) {
  struct Stage {
    const char* status;
    Data::TutorialStep step;
  };
  for (const Stage& c :
       {Stage{"created", Data::TutorialStep::TUTORIAL_GAME}, Stage{"committed", Data::TutorialStep::REGISTER},
        Stage{"configured", Data::TutorialStep::REAL_GAME}, Stage{"Configured", Data::TutorialStep::COMPLETED},
        Stage{"completed", Data::TutorialStep::COMPLETED}, Stage{"", Data::TutorialStep::COMPLETED}})
    EXPECT_EQ(ProfilePm::GetTutorialStateByOnboardingStatus(c.status), c.step) << '"' << c.status << '"';

  EXPECT_EQ(ProfilePm::ParseTournamentPassResponse(nullptr), nullptr);
  EXPECT_EQ(ProfilePm::ParseTournamentPassResponse(std::make_shared<TournamentPass>(TournamentPass{"", true})),
            nullptr);
  // An unpaid pass is still a pass: adPayed is carried over as false and does not turn the result
  // into null.
  auto pass = ProfilePm::ParseTournamentPassResponse(std::make_shared<TournamentPass>(TournamentPass{"t-2", false}));
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->tournamentId, "t-2");
  EXPECT_FALSE(pass->adPayed);
}

TEST_F(ProfilePmTest, AnAnswerTheProfileCannotBeBuiltFromFailsTheStart) {
  struct Case {
    const char* name;
    const char* profileJson;
    const char* logged;
  };
  const Case cases[] = {
      {"no profile", "null", "has no profile"},
      {"no balances", R"({"name":"Neo","avatar_image":"avatar_1"})", "has no \"items\""},
  };
  // Both starts share one fixture, so retries is cleared each round to expect exactly one, while
  // initializedCount has to stay 0 throughout. Each case looks for its own log text, so the count
  // of 1 holds in the second round too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    retries.clear();
    StartWith(c.profileJson);
    EXPECT_EQ(initializedCount, 0);
    EXPECT_EQ(retries.size(), 1u);
    EXPECT_EQ(env.CountContaining(c.logged), 1u);
    // The next StartWith overwrites pm, so the failed part is disposed here. The destructor
    // disposes the last one again, which means Dispose has to accept a second call.
    pm->Dispose();
  }
  EXPECT_EQ(server.RequestCount("profile/set-version"), 0u);
}

// Three session requests are expected: the start gives 41, the first renewal fails and leaves 41,
// the second gives 42.
TEST_F(ProfilePmTest, AFailedRenewalIsLoggedAndTheNextOneFollowsAMinuteLater) {
  StartWith(kFullProfile);
  ASSERT_EQ(initializedCount, 1);
  // A queued answer is used once and ahead of the fallback, which would otherwise answer 41 again.
  server.Enqueue("profile/update-session", ScriptedAnswer::Fail("internal_error", "down"));
  // Half a second past the minute, so the renewal is due without resting on an exact 60.
  env.runtime.StepFrame(60.5);
  env.Settle();
  EXPECT_EQ(profile.sessionNum->Value(), 41u);
  EXPECT_GE(env.CountContaining("down"), 1u);
  server.Enqueue("profile/update-session", ScriptedAnswer::Ok(R"({"session_id":42})"));
  env.runtime.StepFrame(60.5);
  env.Settle();
  EXPECT_EQ(profile.sessionNum->Value(), 42u);
  EXPECT_EQ(server.RequestCount("profile/update-session"), 3u);
  EXPECT_TRUE(retries.empty()) << "a renewal after the start shows no screen";
}

}  // namespace
}  // namespace ProfileOperationsTests
