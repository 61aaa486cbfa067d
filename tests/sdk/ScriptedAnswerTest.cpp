// The stand-in pattern end to end on a miniature vendor: calls are recorded, answers come on a
// later frame by default, and a test can make the next call fail, stay pending or answer now.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/Time.h"
#include "sdk/core/CallRecorder.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {
namespace {

using ::testing::ElementsAre;

// Shaped as every asynchronous stand-in is: record, then let the script answer.
class FakeLogin {
 public:
  void LogIn(const std::string& user, std::function<void(bool ok, std::string error)> done) {
    calls_.Record("LogIn", user);
    answers_.Respond("LogIn", [done = std::move(done)](const Outcome& outcome) { done(outcome.succeeded, outcome.error); });
  }
  CallRecorder& Calls() { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  CallRecorder calls_;
  ScriptedAnswer answers_;
};

class ScriptedAnswerTest : public EngineFixture {
 protected:
  // Logs in and collects the answers as "frame:ok" / "frame:error".
  void LogIn(const std::string& user) {
    login_->LogIn(user, [this](bool ok, std::string error) {
      answers_.push_back(std::to_string(Engine::Time::FrameCount()) + ":" + (ok ? "ok" : error));
    });
  }

  std::unique_ptr<FakeLogin> login_ = std::make_unique<FakeLogin>();
  std::vector<std::string> answers_;
};

TEST_F(ScriptedAnswerTest, RecordsCallsAndAnswersAtTheStartOfTheNextFrame) {
  Step();
  LogIn("ann");
  LogIn("bob");
  EXPECT_TRUE(answers_.empty());  // never inside the call
  EXPECT_THAT(login_->Calls().Names(), ElementsAre("LogIn", "LogIn"));
  EXPECT_THAT(login_->Calls().Calls()[1].args, ElementsAre("bob"));
  EXPECT_EQ(login_->Calls().Calls()[0].frame, 1u);

  Step();
  EXPECT_THAT(answers_, ElementsAre("2:ok", "2:ok"));  // in call order
}

TEST_F(ScriptedAnswerTest, ScriptedRepliesAreUsedOnceInOrder) {
  login_->Answers().Script("LogIn", Reply::Fail("wrong password"));
  login_->Answers().Script("LogIn", Reply::Now());
  login_->Answers().Script("LogIn", Reply::Later(3));
  LogIn("a");
  LogIn("b");  // answered inside the call
  EXPECT_THAT(answers_, ElementsAre("0:ok"));
  LogIn("c");
  LogIn("d");  // script used up: the default
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_THAT(answers_, ElementsAre("0:ok", "1:wrong password", "1:ok", "3:ok"));
}

TEST_F(ScriptedAnswerTest, HeldCallsStayPendingUntilReleased) {
  login_->Answers().SetDefault("LogIn", Reply::Hold());
  LogIn("a");
  LogIn("b");
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(login_->Answers().HeldCount("LogIn"), 2u);
  EXPECT_FALSE(login_->Answers().ReleaseHeld("LogIn", Reply::Hold()));  // refused: it stays held
  EXPECT_EQ(login_->Answers().HeldCount("LogIn"), 2u);

  EXPECT_TRUE(login_->Answers().ReleaseHeld("LogIn", Reply::Fail("timeout", 0)));  // the oldest first
  EXPECT_TRUE(login_->Answers().ReleaseHeld("LogIn", Reply::Later()));
  EXPECT_FALSE(login_->Answers().ReleaseHeld("LogIn"));
  EXPECT_THAT(answers_, ElementsAre("5:timeout"));
  Step();
  EXPECT_THAT(answers_, ElementsAre("5:timeout", "6:ok"));
}

TEST_F(ScriptedAnswerTest, DefaultsApplyPerCallThenForAll) {
  login_->Answers().SetDefaultForAll(Reply::Fail("offline", 0));
  LogIn("a");
  login_->Answers().SetDefault("LogIn", Reply::Now());
  LogIn("b");
  EXPECT_THAT(answers_, ElementsAre("0:offline", "0:ok"));
}

TEST_F(ScriptedAnswerTest, AnswersOfAGoneStandInAreDropped) {
  LogIn("a");
  login_->Answers().Script("LogIn", Reply::Hold());
  LogIn("b");
  login_.reset();
  Step();
  EXPECT_TRUE(answers_.empty());
}

TEST_F(ScriptedAnswerTest, PendingAnswersDieWithTheRuntime) {
  auto alive = std::make_shared<int>(0);
  login_->LogIn("a", [alive](bool, std::string) { ++*alive; });
  login_->Answers().Script("LogIn", Reply::Hold());
  login_->LogIn("b", [alive](bool, std::string) { ++*alive; });
  ShutDown();
  EXPECT_EQ(login_->Answers().HeldCount("LogIn"), 0u);  // a held call is never answered into a later runtime
  EXPECT_FALSE(login_->Answers().ReleaseHeld("LogIn"));
  EXPECT_EQ(alive.use_count(), 1);  // the posted answer (and what it held) is released, not run
  EXPECT_EQ(*alive, 0);
  EXPECT_TRUE(answers_.empty());
}

TEST(CallRecorder, FormatsArgumentsAndFindsCalls) {
  CallRecorder calls;
  calls.Record("Event", "name", std::string("text"), true, 42, -1.5, 0.1f, static_cast<uint64_t>(18446744073709551615ull));
  calls.Record("Other");
  calls.Record("Event", "second");
  EXPECT_THAT(calls.Calls()[0].args, ElementsAre("name", "text", "true", "42", "-1.5", "0.1", "18446744073709551615"));
  EXPECT_EQ(calls.CountOf("Event"), 2u);
  EXPECT_EQ(calls.CallsTo("Other").size(), 1u);
  ASSERT_NE(calls.LastCallTo("Event"), nullptr);
  EXPECT_THAT(calls.LastCallTo("Event")->args, ElementsAre("second"));
  EXPECT_EQ(calls.LastCallTo("Missing"), nullptr);
  calls.Clear();
  EXPECT_TRUE(calls.Calls().empty());
}

}  // namespace
}  // namespace Sdk
