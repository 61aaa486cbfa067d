/*
 * Tests the Firebase receiver together with the entity that prepares the SDK. The two communicate
 * through a pair of shared flags, one for ready and one for unavailable: the entity sets them from
 * the dependency check, and the receiver decides from them whether to queue, send or drop a call.
 * Many tests set the ready flag directly to exercise the receiver without the entity. Queued calls
 * leave on a timed tick, so tests must advance the clock before looking at the SDK's logged
 * events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "framework/analytics/FirebaseAnalyticsService.h"
#include "framework/analytics/FirebaseEntity.h"
#include "sdk/firebase/Firebase.h"

namespace {

using namespace Vornek::Framework;
using namespace Vornek::Framework::Analytics;
using Param = Sdk::FirebaseParameter;

class FirebaseAnalyticsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    firebase.emplace();
    receiver = FirebaseAnalyticsService::Create({.firebaseInitialized = initialized, .firebaseUnavailable = unavailable});
  }
  void TearDown() override {
    receiver->Dispose();
    receiver.reset();
    // Just some of the tests start the entity. The SDK is removed after the receiver, the entity
    // and the engine, so that it is still there while they shut down.
    if (entity) entity->Dispose();
    entity.reset();
    EngineFixture::TearDown();
    firebase.reset();
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : (*firebase)->LoggedEvents()) names.push_back(e.name);
    return names;
  }
  void StartEntity() {
    // Uses the same flags the receiver was given in SetUp, so the result of the check reaches a
    // receiver that may already hold queued calls.
    entity = FirebaseEntity::Create({.crashlyticsReportUncaughtExceptionsAsFatal = true,
                                     .analyticsEnableDataCollection = true,
                                     .analyticsSessionTimeoutDuration = std::chrono::minutes(10),
                                     .firebaseInitialized = initialized,
                                     .firebaseUnavailable = unavailable});
  }

  std::optional<Sdk::Installed<Sdk::Firebase>::Scope> firebase;
  // With both flags false the check is still undecided, which is the state in which calls are
  // queued.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> initialized = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> unavailable = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<FirebaseAnalyticsService> receiver;
  std::shared_ptr<FirebaseEntity> entity;
};

TEST_F(FirebaseAnalyticsTest, QueuesUntilReadyThenSendsInCallOrderOnTheNextTick) {
  receiver->Send("a", {});
  receiver->SetUserId("u-1");
  receiver->Send("b", {});
  receiver->Send("c", {});
  StepSeconds(10.5);
  EXPECT_TRUE((*firebase)->LoggedEvents().empty());  // not ready: the tick does nothing

  initialized->SetValue(true);
  receiver->Send("d", {});  // ready but before the tick: goes at once, ahead of the queue
  EXPECT_THAT(EventNames(), ::testing::ElementsAre("d"));
  StepSeconds(10);
  EXPECT_THAT(EventNames(), ::testing::ElementsAre("d", "a", "b", "c"));
  // The user id was queued between "a" and "b" and is applied by the same drain as the events.
  EXPECT_EQ((*firebase)->UserId(), "u-1");
  EXPECT_EQ(receiver->QueuedCallCount(), 0u);

  receiver->Send("e", {});
  EXPECT_EQ(EventNames().back(), "e");
}

TEST_F(FirebaseAnalyticsTest, AQueuedCallSendsTheValuesAsTheyWereAtTheCall) {
  AnalyticsDictionary data{{"score", 10u}};
  receiver->Send("game_end", data);
  // The queue must hold its own copy of the dictionary: with a reference, the event would go out
  // with score 99 and an extra "payer".
  data.Set("score", 99u);
  data.Set("payer", true);
  initialized->SetValue(true);
  StepSeconds(10);
  ASSERT_EQ((*firebase)->LoggedEvents().size(), 1u);
  EXPECT_EQ((*firebase)->LoggedEvents()[0].parameters, (std::vector<Param>{{"score", int64_t{10}}}));
}

TEST_F(FirebaseAnalyticsTest, ParametersAreIntegerFloatingPointOrText) {
  initialized->SetValue(true);
  receiver->Send("e", {{"int", 42},
                       {"double", 4.5},
                       {"text", "abc"},
                       {"null", AnalyticsValue()},
                       {"flag", true},
                       {"price", Decimal::Parse("4.99")},
                       {"count", 7u},
                       {"digits", "0012"}});
  receiver->SetUserProperties({{"payer", false}, {"sum", 2.5}});
  // Integers widen to 64 bits and the decimal becomes floating point. Text that reads as an
  // integer is sent as one, so "0012" arrives as 12 without its zeros. A boolean goes as text and
  // null as an empty string.
  const std::vector<Param> expected = {{"int", int64_t{42}},    {"double", 4.5},         {"text", std::string("abc")},
                                       {"null", std::string()}, {"flag", std::string("True")}, {"price", 4.99},
                                       {"count", int64_t{7}},   {"digits", int64_t{12}}};
  ASSERT_EQ((*firebase)->LoggedEvents().size(), 1u);
  EXPECT_EQ((*firebase)->LoggedEvents()[0].parameters, expected);
  using Props = std::vector<std::pair<std::string, std::string>>;
  // User properties are text whatever the kind of the value, so 2.5 arrives as "2.5" here although
  // an event parameter would stay a number.
  EXPECT_EQ((*firebase)->UserProperties(), (Props{{"payer", "False"}, {"sum", "2.5"}}));
}

TEST_F(FirebaseAnalyticsTest, EntityAppliesSettingsAndReportsReadyOnTheMainThread) {
  StartEntity();
  // The dependency check answers on a later step, so creation alone must not report ready.
  EXPECT_FALSE(initialized->Value());
  Step();
  EXPECT_TRUE(initialized->Value());
  EXPECT_FALSE(unavailable->Value());
  EXPECT_EQ((*firebase)->ReportUncaughtExceptionsAsFatal(), true);
  EXPECT_EQ((*firebase)->AnalyticsCollectionEnabled(), true);
  // The 10 minutes given to the entity are 600000 milliseconds.
  EXPECT_EQ((*firebase)->SessionTimeoutDuration(), std::chrono::milliseconds(600000));
  EXPECT_EQ(entity->FirebaseApp(), "[DEFAULT]");
}

TEST_F(FirebaseAnalyticsTest, AFailedDependencyCheckStopsQueueing) {
  LogCapture capture;
  (*firebase)->SetDependencyStatus(Sdk::DependencyStatus::UnavailableUpdateRequired);
  receiver->Send("a", {});
  receiver->Send("b", {});
  EXPECT_EQ(receiver->QueuedCallCount(), 2u);
  StartEntity();
  Step();
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                               "Firebase: Could not resolve all firebase dependencies: UnavailableUpdateRequired"));
  EXPECT_FALSE(initialized->Value());
  EXPECT_TRUE(unavailable->Value());
  // Setting the unavailable flag empties the queue of the two calls made before the check. The
  // loop below shows that later calls are not queued either, so memory does not grow while the SDK
  // is unusable.
  EXPECT_EQ(receiver->QueuedCallCount(), 0u);
  for (int i = 0; i < 100; ++i) receiver->Send("later", {{"i", i}});
  EXPECT_EQ(receiver->QueuedCallCount(), 0u);
  // The optional is still empty, which shows the settings were not applied after the failed check.
  EXPECT_FALSE((*firebase)->AnalyticsCollectionEnabled().has_value());
}

TEST_F(FirebaseAnalyticsTest, DisposingDropsTheQueue) {
  receiver->Send("a", {});
  // Ready is set after this, so the queued "a" would go out on the next tick if Dispose had kept
  // it, and "b" would go at once.
  receiver->Dispose();
  initialized->SetValue(true);
  StepSeconds(20);
  receiver->Send("b", {});
  EXPECT_TRUE((*firebase)->LoggedEvents().empty());
}

TEST_F(FirebaseAnalyticsTest, AReceiverDroppedWithoutDisposeStopsItsWorker) {
  // This receiver shares the flags with the fixture's, which has nothing queued, so an event
  // logged below could come just from the dropped one.
  auto dropped = FirebaseAnalyticsService::Create({.firebaseInitialized = initialized, .firebaseUnavailable = unavailable});
  dropped->Send("lost", {});
  dropped.reset();
  // Both flags change after the receiver is gone, to exercise a subscription on either that might
  // have outlived it.
  initialized->SetValue(true);
  unavailable->SetValue(true);
  StepSeconds(20);
  EXPECT_TRUE((*firebase)->LoggedEvents().empty());
}

TEST_F(FirebaseAnalyticsTest, AnEntityDisposedBeforeTheCheckAnswersChangesNothing) {
  StartEntity();
  entity->Dispose();
  // The steps let the pending check answer after the entity was disposed; that late answer must
  // not set the ready flag.
  Step(2);
  EXPECT_FALSE(initialized->Value());
}

}  // namespace
