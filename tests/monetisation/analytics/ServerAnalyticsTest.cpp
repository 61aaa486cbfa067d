// Server-queued analytics events against a loopback backend: the client's wire form, and
// the poller's order, confirmation and timing.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsFacadeFixture.h"
#include "LogCapture.h"
#include "TestHttpServer.h"
#include "app/monetisation/analytics/ServerAnalyticsEntity.h"
#include "engine/Log.h"
#include "framework/analytics/AnalyticsApiClient.h"
#include "framework/http/HttpClient.h"

namespace AnalyticsTests {
namespace {

using TestSupport::ScriptedAnswer;
using Vornek::Framework::Analytics::AnalyticsApiClient;
using Vornek::Framework::Analytics::ConfirmServerAnalyticEventRequestData;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Vornek::Quintar::Analytics::ServerAnalyticsEntity;

using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;

// Fixture around one loopback server: tests script its answers, then call the client directly or
// start the poller, step time and settle. Queued answers are used up in order before a fallback is
// given, so a script can open with a special answer and end in a steady one.
class ServerAnalyticsTest : public AnalyticsFacadeFixture {
 protected:
  void SetUp() override {
    AnalyticsFacadeFixture::SetUp();
    Vornek::Framework::Networking::HttpClientOptions::Defaults().useProxy = false;
    Engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    // The poller holds the fixture's analytics service, so it is dropped before the base TearDown;
    // left to the member destructor it would outlive that call.
    entity.reset();
    AnalyticsFacadeFixture::TearDown();
    Engine::Log::SetStderrEnabled(true);
  }

  // Zero-time frames until `done` holds: loopback I/O only, timers stand still.
  template <class Pred>
  bool PumpUntil(Pred done) {
    // The limit is real time, since the stepped time does not move here; a request that never ends
    // makes this return false instead of hanging the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step(1, 0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  void Settle() {
    // Waits for the requests now in flight, then gives their continuations one more frame. A
    // request started in that last frame is not waited for, so a fetch followed by a commit needs
    // two calls.
    ASSERT_TRUE(PumpUntil([] { return Vornek::Framework::Networking::HttpClient::InFlightCount() == 0; }));
    Step(1, 0);
  }

  void StartPoller(bool enabled = true) {
    MakeFacade();
    // Set before Create, so the poller starts with the switch already in the wanted position.
    collect->SetValue(enabled);
    entity = ServerAnalyticsEntity::Create(
        {.apiHost = server.BaseUrl(), .authData = auth, .collectServerAnalytics = collect, .analyticService = analytics});
  }

  TestSupport::TestHttpServer server;
  std::shared_ptr<AuthProperty> auth =
      std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>("u-7", "tok-7"));
  std::shared_ptr<::Rx::ReactiveProperty<bool>> collect = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<ServerAnalyticsEntity> entity;
};

TEST_F(ServerAnalyticsTest, ClientPostsItsKeysAndReadsTheEventsAsWritten) {
  auto client = std::make_shared<AnalyticsApiClient>(server.BaseUrl(), auth);
  // Three answers for three fetches: one event, an empty list, and an object that holds no list.
  // The raw string is split in two pieces that the language joins.
  server.Enqueue("analytics/get", ScriptedAnswer::Ok(
      R"([{"no":5,"type":"server_reward","time":"2024-05-01 10:00:00","props":{"VIP":true},)"
      R"("data":{"amount":5,"rate":1.5,"tags":["a",1],"extra":{"k":null}}}])"));
  server.Enqueue("analytics/get", ScriptedAnswer::Ok("[]"));
  server.Enqueue("analytics/get", ScriptedAnswer::Body(R"({"success":true})"));
  server.Enqueue("analytics/commit", ScriptedAnswer::Ok());

  auto first = client->GetServerAnalyticEventsAsync(32);
  Settle();
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_FALSE(first.IsFaulted());
  // Compared as text, so the key order and the lack of spaces count too.
  EXPECT_EQ(server.Requests("analytics/get").at(0).body, R"({"id":"u-7","token":"tok-7","cnt":32})");
  const auto& events = first.GetResult();
  ASSERT_TRUE(events.has_value());
  ASSERT_EQ(events->size(), 1u);
  const auto& e = events->at(0);
  EXPECT_EQ(e.no, 5u);
  EXPECT_EQ(e.type, "server_reward");
  EXPECT_EQ(e.time, "2024-05-01 10:00:00");
  EXPECT_EQ(e.props, (AnalyticsDictionary{{"VIP", true}}));  // keys as the backend wrote them
  EXPECT_EQ(Keys(e.data), (std::vector<std::string>{"amount", "rate", "tags", "extra"}));
  // A JSON number without a fraction must arrive as int64_t and 1.5 as a double, while nested
  // lists and objects keep their structure.
  EXPECT_EQ(*e.data.Find("amount"), AnalyticsValue(int64_t{5}));
  EXPECT_EQ(*e.data.Find("rate"), AnalyticsValue(1.5));
  EXPECT_EQ(e.data.Find("tags")->ToString(), R"(["a",1])");
  EXPECT_EQ(e.data.Find("extra")->GetKind(), AnalyticsValue::Kind::Dictionary);

  auto empty = client->GetServerAnalyticEventsAsync(32);
  Settle();
  ASSERT_TRUE(empty.GetResult().has_value());
  EXPECT_TRUE(empty.GetResult()->empty());
  auto absent = client->GetServerAnalyticEventsAsync(32);
  Settle();
  // An empty list and a missing one differ: [] gives a value with no events, this answer gives no
  // value at all.
  EXPECT_FALSE(absent.GetResult().has_value());

  ConfirmServerAnalyticEventRequestData confirm;
  confirm.no = 7;
  auto commit = client->ConfirmServerAnalyticsEventSendingAsync(confirm);
  Settle();
  EXPECT_FALSE(commit.IsFaulted());
  EXPECT_EQ(server.Requests("analytics/commit").at(0).body, R"({"id":"u-7","token":"tok-7","no":7})");
}

TEST_F(ServerAnalyticsTest, EventsAreForwardedInSequenceOrderAndTheLastIsConfirmed) {
  // Sent as 7, 5, 6, so forwarding in arrival order would fail the test.
  server.Enqueue("analytics/get", ScriptedAnswer::Ok(
      R"([{"no":7,"type":"e7","props":{},"data":{}},)"
      R"({"no":5,"type":"e5","props":{"vip":true},"data":{"amount":5}},)"
      R"({"no":6,"type":"e6","props":{},"data":{}}])"));
  server.SetFallback("analytics/get", ScriptedAnswer::Ok("[]"));
  server.SetFallback("analytics/commit", ScriptedAnswer::Ok());
  StartPoller();
  // Drops what the set-up already sent, so the count below covers only the polled events.
  receiver->userProperties.clear();

  Step(1);  // the first poll is due at once
  // The first call finishes the fetch and the forwarding, the second the commit that follows.
  Settle();
  Settle();

  std::vector<std::string> names;
  for (const auto& e : receiver->events) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"e5", "e6", "e7"}));
  const auto& e5 = receiver->events.at(0).data;
  EXPECT_EQ(*e5.Find("amount"), AnalyticsValue(int64_t{5}));
  EXPECT_EQ(*e5.Find("event_category"), AnalyticsValue("server"));
  // The server's user properties reach the providers, not the facade's cache.
  ASSERT_EQ(receiver->userProperties.size(), 1u);
  // Only e5 has properties; the empty sets of e6 and e7 must not reach the receiver, hence one
  // entry.
  EXPECT_EQ(receiver->userProperties[0], (AnalyticsDictionary{{"vip", true}}));
  EXPECT_FALSE(analytics->UserPropertiesCache().ContainsKey("vip"));
  // One commit covers the whole batch and carries its highest number, 7.
  ASSERT_EQ(server.RequestCount("analytics/commit"), 1u);
  EXPECT_EQ(server.Requests("analytics/commit")[0].body, R"({"id":"u-7","token":"tok-7","no":7})");
}

TEST_F(ServerAnalyticsTest, PollsEveryTenSecondsWhileEnabledAndConfirmsZeroForNothing) {
  server.SetFallback("analytics/get", ScriptedAnswer::Ok("[]"));
  server.SetFallback("analytics/commit", ScriptedAnswer::Ok());
  StartPoller(/*enabled=*/false);

  StepSeconds(30, 1.0);
  Settle();
  EXPECT_EQ(server.TotalRequestCount(), 0u);  // off: nothing, whatever the time

  collect->SetValue(true);
  // Switching on makes a poll due at once, without waiting out an interval first.
  Step(1);
  Settle();
  Settle();
  EXPECT_EQ(server.RequestCount("analytics/get"), 1u);
  ASSERT_EQ(server.RequestCount("analytics/commit"), 1u);
  // An empty list is still confirmed, with 0 as the number.
  EXPECT_EQ(server.Requests("analytics/commit")[0].body, R"({"id":"u-7","token":"tok-7","no":0})");

  // Nine seconds after the poll is too early; another 1.5 make 10.5, past the ten-second interval,
  // so exactly one more fetch is due.
  StepSeconds(9, 1.0);
  Settle();
  EXPECT_EQ(server.RequestCount("analytics/get"), 1u);
  StepSeconds(1.5, 0.5);
  Settle();
  EXPECT_EQ(server.RequestCount("analytics/get"), 2u);

  collect->SetValue(false);
  StepSeconds(30, 1.0);
  Settle();
  EXPECT_EQ(server.RequestCount("analytics/get"), 2u);
}

TEST_F(ServerAnalyticsTest, APollerDroppedWithoutDisposeNoLongerFollowsTheSwitch) {
  server.SetFallback("analytics/get", ScriptedAnswer::Ok("[]"));
  StartPoller(/*enabled=*/false);
  // The switch outlives the poller, so a subscription left in it would fire on the next line. The
  // 11 seconds also cover a whole interval.
  entity.reset();
  collect->SetValue(true);
  StepSeconds(11, 1.0);
  Settle();
  EXPECT_EQ(server.TotalRequestCount(), 0u);
}

TEST_F(ServerAnalyticsTest, AFailedFetchConfirmsNothingAndPollingGoesOn) {
  LogCapture log;
  server.Enqueue("analytics/get", ScriptedAnswer::Fail("token_invalid", "Bad token"));
  server.SetFallback("analytics/get", ScriptedAnswer::Ok("[]"));
  server.SetFallback("analytics/commit", ScriptedAnswer::Ok());
  StartPoller();

  Step(1);
  Settle();
  Settle();
  EXPECT_EQ(server.RequestCount("analytics/commit"), 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "token_invalid"));
  // The failure line also became an analytics event, without the player's token.
  auto failures = receiver->Named("system_log_message_received");
  // Stops here when nothing was captured, as the loop below would then pass without checking
  // anything.
  ASSERT_FALSE(failures.empty());
  for (const auto& f : failures) EXPECT_EQ(f.data.Find("condition")->ToString().find("tok-7"), std::string::npos);

  StepSeconds(10.5, 0.5);
  Settle();
  Settle();
  EXPECT_EQ(server.RequestCount("analytics/get"), 2u);
  // This one commit belongs to the second fetch, whose list was empty; the failed first fetch
  // added none.
  EXPECT_EQ(server.RequestCount("analytics/commit"), 1u);
}

}  // namespace
}  // namespace AnalyticsTests
