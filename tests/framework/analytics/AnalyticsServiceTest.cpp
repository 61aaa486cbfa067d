/*
 * Drives the analytics service with two receivers that write to one shared log, so the tests can
 * see the order of calls across receivers as well as their content. The fixture creates the
 * service with both receivers and then empties the log, which leaves each test with its own calls.
 * The tests cover the default fields, ignored blank input, a receiver that throws, and flushing
 * when the engine pauses. The service must be created after the engine fixture is up, because
 * pausing reaches it through the runtime.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FakeReceiver.h"
#include "LogCapture.h"
#include "engine/Log.h"
#include "framework/analytics/AnalyticsService.h"

namespace {

using namespace Vornek::Framework::Analytics;
using ::testing::ElementsAre;

std::vector<std::string> Keys(const AnalyticsDictionary& data) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : data) keys.push_back(key);
  return keys;
}

class AnalyticsServiceTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    log = std::make_shared<std::vector<std::string>>();
    a = std::make_shared<FakeReceiver>("A", log);
    b = std::make_shared<FakeReceiver>("B", log);
    service = AnalyticsService::Create({.appVersion = "1.4.0", .buildDescription = "production",
                                        .initialAnalyticsServices = {a, b}});
    // Creation already sends user properties to both receivers. This clears the shared log but not
    // their own properties lists, which the construction test reads.
    log->clear();
  }
  void TearDown() override {
    service->Dispose();
    service.reset();
    EngineFixture::TearDown();
  }

  std::shared_ptr<std::vector<std::string>> log;
  std::shared_ptr<FakeReceiver> a, b;
  std::shared_ptr<AnalyticsService> service;
};

TEST_F(AnalyticsServiceTest, ConstructionSendsTheDefaultUserPropertiesToEveryReceiver) {
  for (const auto& receiver : {a, b}) {
    ASSERT_EQ(receiver->properties.size(), 1u);
    EXPECT_THAT(Keys(receiver->properties[0]), ElementsAre("app_vesion", "build"));
    EXPECT_EQ(ToString(receiver->properties[0], "app_vesion"), "1.4.0");
    EXPECT_EQ(ToString(receiver->properties[0], "build"), "production");
  }
}

TEST_F(AnalyticsServiceTest, FansOutInRegistrationOrderWithTheDefaultFields) {
  // The caller's "build" collides with a default field on purpose: the default value wins, while
  // the key keeps the caller's position.
  service->Track("game_start", {{"tour_id", "t-1"}, {"build", "stale"}});
  service->SetUserProperties({{"payer", true}});
  service->SetUserId("u-7");
  service->Flush();
  EXPECT_THAT(*log, ElementsAre("A.Send game_start", "B.Send game_start", "A.SetUserProperties", "B.SetUserProperties",
                                "A.SetUserId u-7", "B.SetUserId u-7", "A.Flush", "B.Flush"));
  const auto& sent = b->sent.at(0);
  EXPECT_THAT(Keys(sent), ElementsAre("tour_id", "build", "app_vesion"));  // "build" replaced in place
  EXPECT_EQ(ToString(sent, "build"), "production");
  EXPECT_EQ(ToString(sent, "app_vesion"), "1.4.0");
}

TEST_F(AnalyticsServiceTest, BlankOrEmptyInputSendsNothing) {
  service->Track("");
  service->Track(" \t ");
  service->SetUserProperties({});
  service->SetUserId("");
  service->SetUserId("   ");
  EXPECT_TRUE(log->empty());

  service->Track("room_end");
  EXPECT_THAT(Keys(a->sent.at(0)), ElementsAre("app_vesion", "build"));
}

TEST_F(AnalyticsServiceTest, AThrowingReceiverIsLoggedMaskedAndTheOthersStillReceive) {
  LogCapture capture;
  // The fake logs and stores the event before it throws, so A's failed Send still appears in the
  // log below.
  a->throwOnSend = true;
  a->throwText = R"(upload failed {"token":"s3cr3t"})";
  EXPECT_NO_THROW(service->Track("game_end"));
  EXPECT_THAT(*log, ElementsAre("A.Send game_end", "B.Send game_end"));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "upload failed"));
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
}

TEST_F(AnalyticsServiceTest, AFailureLoggedBackAsAnEventDoesNotLoop) {
  // As the app's facade does: every error line becomes an event through the same fan-out.
  a->throwOnSend = true;
  int tracked = 0;
  const auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view) {
    // Tracking from inside the sink re-enters the service while it is handling A's failure. The
    // limit of 50 bounds the recursion, so a loop would fail the count below instead of exhausting
    // the stack.
    if (level == Engine::LogLevel::Error && tracked++ < 50) service->Track("system_log_message_received");
  });
  service->Track("game_end");
  // The sink captures a local counter by reference, so it has to be removed before the test
  // returns.
  Engine::Log::RemoveSink(sink);
  // A throws for game_end and the sink sees that error; A throws again for the nested event, but
  // no second error reaches the sink. B receives both events, hence 2.
  EXPECT_EQ(tracked, 1);
  EXPECT_EQ(b->sent.size(), 2u);
}

TEST_F(AnalyticsServiceTest, PausingFlushesEveryReceiverOnceAndResumingDoesNot) {
  runtime().SetPaused(true);
  runtime().SetPaused(false);
  EXPECT_THAT(*log, ElementsAre("A.Flush", "B.Flush"));

  service->Dispose();
  runtime().SetPaused(true);
  EXPECT_THAT(*log, ElementsAre("A.Flush", "B.Flush"));
}

TEST_F(AnalyticsServiceTest, AServiceDroppedWithoutDisposeIsNeverCalledOnPause) {
  // This second service shares receiver A with the fixture's, so a leftover pause subscription
  // would show up as an extra "A.Flush".
  auto dropped = AnalyticsService::Create({.appVersion = "1", .buildDescription = "b", .initialAnalyticsServices = {a}});
  dropped.reset();
  log->clear();
  runtime().SetPaused(true);
  EXPECT_THAT(*log, ElementsAre("A.Flush", "B.Flush"));  // the fixture's service only
}

}  // namespace
