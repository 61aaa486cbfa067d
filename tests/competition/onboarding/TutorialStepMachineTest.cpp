// The onboarding's step machine: the screen each step opens at the start and on a change,
// the step moving forward before the server is told, and which step tells the server what.
#include <gtest/gtest.h>

#include "TutorialFlowHarness.h"

namespace OnboardingTests {
namespace {

TEST(TutorialStepMachineTest, TheStartOpensTheCurrentStepsScreen) {
  struct Case {
    TutorialStep step;
    std::vector<std::string> opened;
  };
  for (const Case& c : {Case{TutorialStep::TUTORIAL_GAME, {"welcome"}}, Case{TutorialStep::REGISTER, {"profile"}},
                        Case{TutorialStep::REAL_GAME, {"real"}}, Case{TutorialStep::COMPLETED, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.step));
    TutorialFlowHarness flow;
    flow.currentStep->SetValue(c.step);
    flow.StartStepMachine();
    EXPECT_EQ(flow.opened, c.opened);
  }
}

TEST(TutorialStepMachineTest, EachCompletionMovesOneStepOpensItsScreenAndTellsTheServer) {
  TutorialFlowHarness flow;
  for (const char* path : {"onboarding/profile-setup", "onboarding/complete"})
    flow.server.SetFallback(path, ScriptedAnswer::Ok());
  flow.StartStepMachine();
  flow.opened.clear();

  struct Case {
    TutorialStep after;
    std::vector<std::string> opened;
    size_t profileSetups, completes;
  };
  const std::vector<Case> cases = {
      {TutorialStep::REGISTER, {"profile"}, 0, 0},             // the tournament committed already
      {TutorialStep::REAL_GAME, {"profile", "result"}, 1, 0},  // the result first, its close leads on
      {TutorialStep::COMPLETED, {"profile", "result"}, 1, 1},
      {TutorialStep::COMPLETED, {"profile", "result"}, 1, 1},  // nothing after the end
  };
  for (const auto& c : cases) {
    flow.completeStep->Notify();
    // Moved before any answer: the new step's screen is already open.
    EXPECT_EQ(flow.currentStep->Value(), c.after);
    flow.Settle();
    EXPECT_EQ(flow.opened, c.opened);
    EXPECT_EQ(flow.server.RequestCount("onboarding/profile-setup"), c.profileSetups);
    EXPECT_EQ(flow.server.RequestCount("onboarding/complete"), c.completes);
  }
}

TEST(TutorialStepMachineTest, ARefusedStepCallLeavesTheLocalStepAdvanced) {
  TutorialFlowHarness flow;
  flow.server.SetFallback("onboarding/profile-setup", ScriptedAnswer::Fail("onboarding_step_invalid", "no"));
  flow.currentStep->SetValue(TutorialStep::REGISTER);
  flow.StartStepMachine();
  flow.completeStep->Notify();
  flow.Settle();
  EXPECT_EQ(flow.currentStep->Value(), TutorialStep::REAL_GAME);
  EXPECT_EQ(flow.server.RequestCount("onboarding/profile-setup"), 1u);
}

}  // namespace
}  // namespace OnboardingTests
