#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "sdk/firebase/Firebase.h"

namespace {

class FirebaseTest : public EngineFixture {};

TEST_F(FirebaseTest, DependencyCheckAnswersNextFrameWithTheStatusSetByThen) {
  Sdk::Installed<Sdk::Firebase>::Scope firebase;
  std::optional<Sdk::DependencyStatus> status;
  firebase->CheckAndFixDependenciesAsync([&](Sdk::DependencyStatus s) { status = s; });
  // Set after the request but before the frame: the status is read when the answer is delivered,
  // not when the check is made.
  firebase->SetDependencyStatus(Sdk::DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(status);
  Step();
  EXPECT_EQ(status, Sdk::DependencyStatus::UnavailableMissing);
  EXPECT_EQ(firebase->Calls().CountOf("CheckAndFixDependenciesAsync"), 1u);
}

TEST_F(FirebaseTest, AScriptedFailureAnswersUnavailableOtherAndAHeldCheckWaits) {
  Sdk::Installed<Sdk::Firebase>::Scope firebase;
  std::vector<Sdk::DependencyStatus> statuses;
  firebase->Answers().Script("CheckAndFixDependenciesAsync", Sdk::Reply::Fail("play services missing"));
  firebase->Answers().Script("CheckAndFixDependenciesAsync", Sdk::Reply::Hold());
  firebase->CheckAndFixDependenciesAsync([&](Sdk::DependencyStatus s) { statuses.push_back(s); });
  firebase->CheckAndFixDependenciesAsync([&](Sdk::DependencyStatus s) { statuses.push_back(s); });
  // The first check takes the Fail reply and the second takes Hold, so three frames yield one
  // status, not two.
  Step(3);
  EXPECT_EQ(statuses, std::vector<Sdk::DependencyStatus>{Sdk::DependencyStatus::UnavailableOther});
  // Releasing without a reply of its own answers inside this call, so no Step() is needed before
  // the next expectation.
  firebase->Answers().ReleaseHeld("CheckAndFixDependenciesAsync");
  EXPECT_EQ(statuses.back(), Sdk::DependencyStatus::Available);
}

TEST_F(FirebaseTest, RecordsEventsWithTypedParametersAndTheLatestUserProperties) {
  Sdk::Installed<Sdk::Firebase>::Scope firebase;
  firebase->LogEvent("e", {{"n", int64_t{1}}, {"x", 0.5}, {"s", std::string("t")}});
  firebase->SetUserProperty("payer", "False");
  firebase->SetUserProperty("name", "Ann");
  firebase->SetUserProperty("payer", "True");
  EXPECT_EQ(firebase->Calls().LastCallTo("LogEvent")->args, (std::vector<std::string>{"e", "n=1", "x=0.5", "s=\"t\""}));
  using Props = std::vector<std::pair<std::string, std::string>>;
  // Setting "payer" again replaces its value but keeps its first position, ahead of "name".
  EXPECT_EQ(firebase->UserProperties(), (Props{{"payer", "True"}, {"name", "Ann"}}));
}

}  // namespace
