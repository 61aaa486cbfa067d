// The facade's own state: the user-property cache, the first-launch and first-session
// flags, attribution data, and error log lines turned into events.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsFacadeFixture.h"
#include "LogCapture.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/core/Debug.h"

namespace AnalyticsTests {
namespace {

// Runs on the same facade and receiver as the catalogue tests, but looks at what the facade
// remembers between calls, between players and between runs, and at how it reacts to the log and
// the SDK callbacks.
class QuintarAnalyticsServiceTest : public AnalyticsFacadeFixture {
 protected:
  void SetUp() override {
    AnalyticsFacadeFixture::SetUp();
    Engine::Log::SetStderrEnabled(false);  // errors are logged on purpose here
  }
  void TearDown() override {
    // The base teardown disposes the facade first, so anything logged during that is still kept
    // off stderr.
    AnalyticsFacadeFixture::TearDown();
    Engine::Log::SetStderrEnabled(true);
  }
};

// ---- user properties ----------------------------------------------------------------------

TEST_F(QuintarAnalyticsServiceTest, EverySetterPushesTheWholeCache) {
  MakeFacade();
  // Without this, the count of five below would include pushes made during construction.
  receiver->userProperties.clear();  // the fan-out's own defaults at construction

  // Seven setter calls follow, and five of them push. The empty group counts as a value, while the
  // empty nickname and avatar are ignored, so "Ann" survives.
  analytics->SetNickname("Ann");
  analytics->SetTicketsBalance(3u);
  analytics->SetTokensBalance(12.5);
  analytics->SetPayerFlag(true);
  analytics->SetTournamentAbTestGroup("");  // stored as given, also empty
  analytics->SetNickname("");               // empty: nothing stored, nothing pushed
  analytics->SetAvatarImage("");

  ASSERT_EQ(receiver->userProperties.size(), 5u);
  // Listed in the order of the setter calls. The last key contains two non-ASCII bytes written as
  // escapes, so the same name typed in plain ASCII would not match it.
  const AnalyticsDictionary expected{{"name", "Ann"},
                                     {"balance_tikets", 3u},
                                     {"balance_tokens", 12.5},
                                     {"payer", true},
                                     {"ab_\xD1\x81" "ore_tournament", ""}};
  EXPECT_EQ(receiver->userProperties.back(), expected);
  // Pins the order of the keys in addition to their values.
  EXPECT_EQ(Keys(receiver->userProperties.back()), Keys(expected));
  // Each push is a copy of the cache as it stood then: the first holds only the name, though four
  // more entries followed.
  EXPECT_EQ(receiver->userProperties[0], (AnalyticsDictionary{{"name", "Ann"}}));
}

// The cached counts belong to a player. Setting the same id again must not lose them; a different
// id must drop them, or the new player's events would carry the old player's numbers.
TEST_F(QuintarAnalyticsServiceTest, ANewUserDropsTheCachedCountsTheSameUserKeepsThem) {
  MakeFacade();
  analytics->SetUserId("p-1");
  analytics->SetGamesCount(5u);
  analytics->SetSessionNum(2u);

  // Repeating the id is the case that must leave 5 and 2 in the cache.
  analytics->SetUserId("p-1");
  analytics->GameEnd("t", "p", 1u);
  EXPECT_TRUE(receiver->events.back().data.ContainsKey("games_count"));

  // The store changes player first, so that the facade works on the new player's data when it is
  // told.
  storage->SetUserId("p-2");
  analytics->SetUserId("p-2");
  analytics->GameEnd("t", "p", 1u);
  EXPECT_FALSE(receiver->events.back().data.ContainsKey("games_count"));
  EXPECT_FALSE(receiver->events.back().data.ContainsKey("session_num"));
  // The receiver hears about every call, including the repeated id, even though the cache reacts
  // only to a change.
  EXPECT_EQ(receiver->userIds, (std::vector<std::string>{"p-1", "p-1", "p-2"}));

  receiver->userProperties.clear();
  analytics->SetGamesCount(1u);
  analytics->TryClearDefaultUserProperties();  // pushes nothing
  // The one push comes from SetGamesCount. Clearing empties the entry locally without telling the
  // providers.
  EXPECT_EQ(receiver->userProperties.size(), 1u);
  EXPECT_FALSE(analytics->UserPropertiesCache().ContainsKey("games_count"));
}

// ---- first launch / first session ----------------------------------------------------------

TEST_F(QuintarAnalyticsServiceTest, FirstLaunchIsTrueOnlyOnTheFirstConstructionOnADevice) {
  // The answer has to be kept outside the facade, since the second instance below must know that a
  // first one existed.
  EXPECT_TRUE(MakeFacade()->IsFirstLaunch());
  analytics->Dispose();
  EXPECT_FALSE(MakeFacade()->IsFirstLaunch());
}

TEST_F(QuintarAnalyticsServiceTest, FirstSessionIsDecidedPerPlayerAtSetUserId) {
  MakeFacade();
  // Three states are possible: no value before a user is known, then true or false.
  EXPECT_FALSE(analytics->IsFirstSession().has_value());

  analytics->SetUserId("p-1");
  // Comparing the optional itself with true also fails when it is empty.
  EXPECT_EQ(analytics->IsFirstSession(), true);
  EXPECT_FALSE(firstSessionProcessed->Value());

  // A second SetUserId for the same player counts as a later session. Only now does the shared
  // firstSessionProcessed property turn true.
  analytics->SetUserId("p-1");
  EXPECT_EQ(analytics->IsFirstSession(), false);
  EXPECT_TRUE(firstSessionProcessed->Value());

  storage->SetUserId("p-2");
  analytics->SetUserId("p-2");
  // Still true for p-2 although p-1 already had two sessions, because the record is kept per
  // player.
  EXPECT_EQ(analytics->IsFirstSession(), true);
}

// ---- attribution ----------------------------------------------------------------------------

TEST_F(QuintarAnalyticsServiceTest, ConversionDataFillTheCacheAndAreReportedOncePerDevice) {
  // Set before delivery, because the id is expected in both the cache and the event, though the
  // payload does not contain it.
  appsFlyer->SetAppsFlyerId("af-1");
  MakeFacade();
  ASSERT_TRUE(appsFlyer->DeliverConversionData(R"({"media_source":"tiktok","campaign":"spring","af_sub":["a","b"]})"));

  // A reference into the live facade, so the checks after the second delivery see the updated
  // cache. It must not be used once MakeFacade has replaced the facade; the last part fetches the
  // cache anew.
  const auto& cache = analytics->UserPropertiesCache();
  EXPECT_EQ(*cache.Find("appsflyer_id"), AnalyticsValue("af-1"));
  EXPECT_EQ(*cache.Find("campaign"), AnalyticsValue("spring"));
  // A JSON array of strings is kept as a list and not flattened into text.
  EXPECT_EQ(*cache.Find("af_sub"), AnalyticsValue(std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(cache.ContainsKey("agency"));
  EXPECT_EQ(receiver->userProperties.back(), cache);

  auto first = receiver->Named("first_conversion_data_received");
  ASSERT_EQ(first.size(), 1u);
  // The id comes first, then only the fields that the payload held; "agency" was absent and so has
  // no key.
  EXPECT_EQ(Keys(first[0].data), (std::vector<std::string>{"appsflyer_id", "media_source", "campaign", "af_sub",
                                                            "event_category", "app_vesion", "build"}));
  EXPECT_EQ(*first[0].data.Find("event_category"), AnalyticsValue("system"));

  // An empty campaign leaves the cached one; a second record is not a "first" any more.
  ASSERT_TRUE(appsFlyer->DeliverConversionData(R"({"campaign":"","agency":"ag"})"));
  EXPECT_EQ(*cache.Find("campaign"), AnalyticsValue("spring"));
  EXPECT_EQ(*cache.Find("agency"), AnalyticsValue("ag"));
  EXPECT_EQ(receiver->Named("first_conversion_data_received").size(), 1u);

  // A later run on this device reports none at all.
  analytics->Dispose();
  // The receiver is shared by both facades, and the first run's event would otherwise be found
  // below.
  receiver->events.clear();
  MakeFacade();
  ASSERT_TRUE(appsFlyer->DeliverConversionData(R"({"campaign":"summer"})"));
  // The new data still fills the cache in a later run; only the event is held back.
  EXPECT_EQ(*analytics->UserPropertiesCache().Find("campaign"), AnalyticsValue("summer"));
  EXPECT_TRUE(receiver->Named("first_conversion_data_received").empty());
}

// Unlike conversion data, attribution is reported whenever the text changes: three deliveries with
// one repeat give two events.
TEST_F(QuintarAnalyticsServiceTest, EveryNewAttributionTextIsReported) {
  MakeFacade();
  ASSERT_TRUE(appsFlyer->DeliverAppOpenAttribution("link=a"));
  ASSERT_TRUE(appsFlyer->DeliverAppOpenAttribution("link=a"));  // unchanged: no notification
  ASSERT_TRUE(appsFlyer->DeliverAppOpenAttribution("link=b"));
  auto sent = receiver->Named("first_attribution_data_received");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(*sent[1].data.Find("raw_attribution_data"), AnalyticsValue("link=b"));
  // The flag is stored on the device, yet the second event shows that it does not stop further
  // reports in the same run.
  EXPECT_TRUE(Engine::Preferences::HasKey(QuintarAnalyticsService::FIRST_ATTRIBUTION_DATA_PROCESSED));
}

// ---- log capture ----------------------------------------------------------------------------

TEST_F(QuintarAnalyticsServiceTest, ErrorAndExceptionLinesBecomeMaskedEventsOthersDoNot) {
  // Lines written on the main thread become events at once, so this test needs no Step before it
  // looks.
  MakeFacade();
  Engine::Log::Write(Engine::LogLevel::Warning, "just a warning");
  Engine::Log::Write(Engine::LogLevel::Info, "just info");
  // The line mixes harmless text with a token and a mail address, so one event can show both what
  // is masked and what is kept.
  Debug::LogError(R"(HttpIo: failed {"id":"p-1","token":"s3cr3t-t0ken"} for ann@example.com)");
  Debug::LogException(std::runtime_error("boom"));

  auto sent = receiver->Named("system_log_message_received");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Keys(sent[0].data),
            (std::vector<std::string>{"type", "condition", "stacktrace", "event_category", "app_vesion", "build"}));
  EXPECT_EQ(*sent[0].data.Find("type"), AnalyticsValue("Error"));
  EXPECT_EQ(*sent[0].data.Find("event_category"), AnalyticsValue("system"));
  const std::string condition = sent[0].data.Find("condition")->ToString();
  EXPECT_EQ(condition.find("s3cr3t-t0ken"), std::string::npos) << condition;
  EXPECT_EQ(condition.find("ann@example.com"), std::string::npos) << condition;
  // Masking must leave the rest of the message readable, or the event would not help to find the
  // error.
  EXPECT_NE(condition.find("HttpIo: failed"), std::string::npos) << condition;
  EXPECT_EQ(*sent[1].data.Find("type"), AnalyticsValue("Exception"));
  EXPECT_NE(sent[1].data.Find("condition")->ToString().find("boom"), std::string::npos);
}

TEST_F(QuintarAnalyticsServiceTest, AnErrorOnAWorkerThreadBecomesOneEventOnTheMainThread) {
  MakeFacade();
  std::thread worker([] { Debug::LogError("worker failed"); });
  // Joining first guarantees that the line has been written before the receiver is checked.
  worker.join();
  EXPECT_TRUE(receiver->Named("system_log_message_received").empty());  // handed over, not sent there

  // Running the engine for a few frames lets the main thread pick up the handed-over line and send
  // it.
  Step(3);
  auto sent = receiver->Named("system_log_message_received");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].onMainThread);
  EXPECT_EQ(*sent[0].data.Find("type"), AnalyticsValue("Error"));
  EXPECT_EQ(*sent[0].data.Find("condition"), AnalyticsValue("worker failed"));
}

// A receiver that fails while an error event is being sent causes new error lines. If those were
// captured as well, each event would produce the next one without end.
TEST_F(QuintarAnalyticsServiceTest, AThrowingReceiverWhileTrackingAnErrorLineDoesNotLoop) {
  MakeFacade();
  LogCapture log;
  receiver->throwOnSend = true;

  // The main thread and a worker are both tried, because their lines reach the receiver by
  // different routes.
  Debug::LogError("first failure");
  std::thread worker([] { Debug::LogError("worker failure"); });
  worker.join();
  // More frames than one hand-over needs, so that a loop would have time to show itself.
  Step(5);

  // One capture per original line; what the failing receiver raised meanwhile is dropped.
  EXPECT_EQ(receiver->Named("system_log_message_received").size(), 2u);
  // Two of the lines are the originals, which leaves room for at most four caused by failing
  // sends.
  EXPECT_LE(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Exception), 6u);

  // The facade still works once the receiver recovers.
  receiver->throwOnSend = false;
  analytics->GameEnd("t", "p", 1u);
  EXPECT_EQ(receiver->events.back().name, "game_end");
}

// Covers both routes again: a direct line and one from a worker, with frames run afterwards so
// that a late hand-over would be noticed.
TEST_F(QuintarAnalyticsServiceTest, NoLineIsCapturedAfterDispose) {
  MakeFacade();
  analytics->Dispose();
  Debug::LogError("after dispose");
  std::thread worker([] { Debug::LogError("worker after dispose"); });
  worker.join();
  Step(2);
  EXPECT_TRUE(receiver->Named("system_log_message_received").empty());
}

TEST_F(QuintarAnalyticsServiceTest, AFacadeDroppedWithoutDisposeIsNotCalledBackByAppsFlyer) {
  MakeFacade();
  analytics.reset();  // the AppsFlyer callback object keeps the facade's properties alive
  receiver->events.clear();
  // Delivery itself still succeeds; what matters is that nothing reaches the receiver.
  EXPECT_TRUE(appsFlyer->DeliverConversionData(R"({"campaign":"spring"})"));
  EXPECT_TRUE(appsFlyer->DeliverAppOpenAttribution("link=a"));
  // Log capture has to end with the facade too, even without Dispose.
  Debug::LogError("after the facade");
  Step(2);
  EXPECT_TRUE(receiver->events.empty());
}

// ---- provider start-up ----------------------------------------------------------------------

TEST_F(QuintarAnalyticsServiceTest, StartsTheProvidersWithTheirSettings) {
  MakeFacade();
  EXPECT_EQ(amplitude->Logging(), false);
  EXPECT_TRUE(amplitude->Initialized());
  // Empty although MakeCtx supplies an App Store id.
  EXPECT_EQ(appsFlyer->AppId(), "");  // the App Store id goes to AppsFlyer on iPhone only
  EXPECT_TRUE(appsFlyer->Started());
  EXPECT_EQ(firebase->ReportUncaughtExceptionsAsFatal(), std::nullopt);  // after the dependency check
  // Firebase finishes its check over later frames, so its settings can be read only after these
  // steps.
  Step(2);
  EXPECT_EQ(firebase->ReportUncaughtExceptionsAsFatal(), true);
  EXPECT_EQ(firebase->AnalyticsCollectionEnabled(), true);
  EXPECT_EQ(firebase->SessionTimeoutDuration(), std::chrono::minutes(10));
  // The shared property tells the rest of the program that Firebase is ready, so it is checked
  // along with the settings.
  EXPECT_TRUE(firebaseInitialized->Value());
}

}  // namespace
}  // namespace AnalyticsTests
