// The catalogue as the providers receive it: each operation's event name, its keys in
// order with their value kinds, the optional-field rules, and the fields every event gets.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsFacadeFixture.h"
#include "framework/text/DateTime.h"
#include "framework/text/Decimal.h"

namespace AnalyticsTests {
namespace {

using Vornek::Framework::DateTimeFromUnixSeconds;
using Vornek::Framework::Decimal;
using Vornek::Framework::Advertisements::AdvertisementWatchStats;
using Vornek::Quintar::Analytics::AnalyticEventType;
using Kind = AnalyticsValue::Kind;

// 2024-05-01 13:45:00Z and 2024-05-08 10:00:00Z.
const auto kStart = DateTimeFromUnixSeconds(1714571100);
const auto kFinish = DateTimeFromUnixSeconds(1715162400);

// One expected key and value. The C++ type of the literal chooses the value's kind, so 2u, 2 and
// 2.0 are different expectations; write the type that the operation really sends.
struct Field {
  std::string key;
  AnalyticsValue value;
  // When true, the test compares GetKind alone: the 0.0f given for "time" then stands for whatever
  // float the clock produced.
  bool anyValue = false;  // only the kind is known (a clock reading)
};

// One row of the table: a call on the facade and the single event it must produce. The label is
// printed when a check fails. The category defaults to "user", so rows for system and server
// events have to name theirs.
struct CatalogueCase {
  const char* label;
  std::function<void(QuintarAnalyticsService&)> call;
  std::string name;
  std::vector<Field> fields;  // before "event_category"
  std::string category = "user";
};

// Partly filled stats. The auction id, network and revenue should reach the event, while the
// strings left unset and the two zeros should leave no key behind.
AdvertisementWatchStats SomeStats() {
  AdvertisementWatchStats stats;
  stats.auctionId = "auc-1";
  stats.adNetwork = "ironsource";
  stats.revenue = 0.012;
  stats.errorCode = 0;         // 0: omitted
  stats.lifetimeRevenue = 0;   // 0: omitted
  return stats;
}

// Every field the catalogue can send is filled, each with a different value, so a swapped pair
// shows up. The 1.25 here must arrive as "network_lifetime_revenue", apart from the 2.5 that the
// case passes as its own argument and expects under "lifetime_ads_revenue".
AdvertisementWatchStats FullStats() {
  AdvertisementWatchStats stats;
  stats.auctionId = "auc-2";
  stats.adUnit = "rewarded_video";
  stats.country = "DE";
  stats.ab = "A";
  stats.segmentName = "whales";
  stats.adNetwork = "unity";
  stats.instanceName = "bidding";
  stats.instanceId = "7";
  stats.revenue = 0.02;
  stats.precision = "BID";
  stats.lifetimeRevenue = 1.25;
  stats.errorCode = 509;
  stats.errorDescription = "no fill";
  return stats;
}

// Builds the table for the test below. Fields are listed in the order in which they are sent,
// which is not always the order of the arguments: LeaderboardEnd takes the try count last, yet
// "try_count" precedes "final_place", and CurrencyEarn sends "room_id" after "product_id". The
// common trailing keys are added by the test, so a row must not list them. Each call must send
// exactly one event.
std::vector<CatalogueCase> Cases() {
  // Omission depends on the operation. CheckLocation with a raw timestamp of 0.0 drops both
  // "timestamp_raw" and "timestamp", although kStart is passed. Empty placements vanish from the
  // ad watch events but stay in "ad_waiting_time". Plain amounts of zero stay too, such as
  // "balance_old" 0.0. In the game_stats row the caller's score 3 becomes 1200u but keeps its
  // place after "waves", and the two ids are appended behind it.
  return {
      {"first_loading_time", [](auto& a) { a.FirstLoadingTime("authorize_finished", 1.5, 4.25, AnalyticEventType::USER); },
       "first_loading_time",
       {{"step", "authorize_finished"}, {"duration", 1.5}, {"duration_total", 4.25}, {"first_launch", true},
        {"time", 0.0f, true}}},
      {"first_loading_time keeps the caller's type",
       [](auto& a) { a.FirstLoadingTime("no_internet_detected", 0, 0, AnalyticEventType::SYSTEM); },
       "first_loading_time",
       {{"step", "no_internet_detected"}, {"duration", 0.0}, {"duration_total", 0.0}, {"first_launch", true},
        {"time", 0.0f, true}},
       "system"},
      {"check_location, all fields",
       [](auto& a) { a.CheckLocation("startup", "ALLOWED", "gps", "US", "CA", 37.5f, -122.25f, 1714571100.0, kStart); },
       "check_location",
       {{"source", "startup"}, {"result", "ALLOWED"}, {"method", "gps"}, {"country", "US"}, {"region", "CA"},
        {"latitude", 37.5f}, {"longitude", -122.25f}, {"timestamp_raw", 1714571100.0},
        {"timestamp", "2024-05-01 13:45:00Z"}}},
      {"check_location, zero and empty optionals omitted",
       [](auto& a) { a.CheckLocation("startup", "REJECTED", "", "", "", 0.0f, 0.0f, 0.0, kStart); },
       "check_location",
       {{"source", "startup"}, {"result", "REJECTED"}}},
      {"purchase_start", [](auto& a) { a.PurchaseStart("paypal", "tokens_100", "bank", Decimal::Parse("4.99"), "USD"); },
       "purchase_start",
       {{"type", "paypal"}, {"product_id", "tokens_100"}, {"source", "bank"}, {"local_price", Decimal::Parse("4.99")},
        {"local_currency", "USD"}}},
      {"purchase_bank with sku and transaction",
       [](auto& a) { a.PurchaseBank("in_app", "tokens_100", Decimal::Parse("4.99"), "USD", "success", "tx-9", "sku-1"); },
       "purchase_bank",
       {{"type", "in_app"}, {"product_id", "tokens_100"}, {"local_price", Decimal::Parse("4.99")},
        {"local_currency", "USD"}, {"purchase_status", "success"}, {"sku_id", "sku-1"}, {"transaction_id", "tx-9"}}},
      {"purchase_bank declined, no sku or transaction",
       [](auto& a) { a.PurchaseBank("in_app", "tokens_100", Decimal::Parse("0.50"), "EUR", "decline"); },
       "purchase_bank",
       {{"type", "in_app"}, {"product_id", "tokens_100"}, {"local_price", Decimal::Parse("0.50")},
        {"local_currency", "EUR"}, {"purchase_status", "decline"}}},
      {"game_start", [](auto& a) { a.GameStart("t-1", "tokens", 2u); }, "game_start",
       {{"tour_id", "t-1"}, {"start_option", "tokens"}, {"medals_multiplyer", 2u}}},
      {"game_end", [](auto& a) { a.GameEnd("t-1", "p-9", 1200u); }, "game_end",
       {{"tour_id", "t-1"}, {"tour_try_id", "p-9"}, {"score", 1200u}}},
      {"game_stats overwrites the caller's score",
       [](auto& a) { a.GameStats("t-1", "p-9", "blocks", 1200u, AnalyticsDictionary{{"waves", 7u}, {"score", 3}}); },
       "game_stats_blocks",
       {{"waves", 7u}, {"score", 1200u}, {"tour_id", "t-1"}, {"tour_try_id", "p-9"}}},
      {"game_blocks_clear_field", [](auto& a) { a.GameBlocksClearField(3u); }, "game_blocks_clear_field",
       {{"clear_num", 3u}}},
      {"game_free_mode_restricted", [](auto& a) { a.GameFreeModeRestricted(); }, "game_free_mode_restricted", {}},
      {"room_start", [](auto& a) { a.RoomStart("t-1", "p-9", "r-3", kStart, false, 7, 10u); }, "room_start",
       {{"tour_id", "t-1"}, {"participation_id", "p-9"}, {"room_id", "r-3"}, {"room_start_date", "2024-05-01 13:45:00Z"},
        {"room_state", "waiting"}, {"users_count", 7}, {"users_max_count", 10u}}},
      {"room_end", [](auto& a) { a.RoomEnd("t-1", "p-9", "r-3", kStart, kFinish, 900u, 2u, 15.5, 40u); }, "room_end",
       {{"tour_id", "t-1"}, {"participation_id", "p-9"}, {"room_id", "r-3"}, {"room_start_date", "2024-05-01 13:45:00Z"},
        {"room_end_date", "2024-05-08 10:00:00Z"}, {"score", 900u}, {"final_place", 2u}, {"token_reward", 15.5},
        {"medal_reward", 40u}}},
      {"league_end_reward", [](auto& a) { a.LeaderboardEnd("l-1", kStart, kFinish, "blocks", "best", true, 4u, 2.0, 12u); },
       "league_end_reward",
       {{"league_id", "l-1"}, {"league_start_date", "2024-05-01 13:45:00Z"}, {"league_end_date", "2024-05-08 10:00:00Z"},
        {"game_id", "blocks"}, {"score_type", "best"}, {"best_score", true}, {"try_count", 12u}, {"final_place", 4u},
        {"token_reward", 2.0}}},
      {"currency_earn, empty tournament id omitted",
       [](auto& a) { a.CurrencyEarn("shop", 100, "tokens", 5, 105, "", "", "", "", "tokens_100"); }, "currency_earn",
       {{"source", "shop"}, {"amount", 100.0}, {"type", "tokens"}, {"balance_old", 5.0}, {"balance_new", 105.0},
        {"product_id", "tokens_100"}}},
      {"currency_earn, every optional",
       [](auto& a) { a.CurrencyEarn("room", 2, "medals", 0, 2, "t-1", "daily", "r-3", "l-1", "x"); }, "currency_earn",
       {{"source", "room"}, {"amount", 2.0}, {"type", "medals"}, {"balance_old", 0.0}, {"balance_new", 2.0},
        {"tour_id", "t-1"}, {"tour_system_name", "daily"}, {"league_id", "l-1"}, {"product_id", "x"}, {"room_id", "r-3"}}},
      {"currency_spend", [](auto& a) { a.CurrencySpend("entry", 1, "tickets", 3, 2, "t-1"); }, "currency_spend",
       {{"source", "entry"}, {"amount", 1.0}, {"type", "tickets"}, {"balance_old", 3.0}, {"balance_new", 2.0},
        {"tour_id", "t-1"}}},
      {"notification_request", [](auto& a) { a.NotificationRequest("menu", "allow"); }, "notification_request",
       {{"source", "menu"}, {"result", "allow"}}},
      {"notification_app_open", [](auto& a) { a.NotificationAppOpen("push-7"); }, "notification_app_open",
       {{"notification_id", "push-7"}}},
      {"ad_watch_start with stats", [](auto& a) { a.AdWatchStart("pass-1", "rewarded", "entry", 2u, SomeStats(), 0.5); },
       "ad_watch_start",
       {{"num", 2u}, {"lifetime_ads_revenue", 0.5}, {"tournament_pass_id", "pass-1"}, {"ad_type", "rewarded"},
        {"placement", "entry"}, {"auction_id", "auc-1"}, {"ad_network", "ironsource"}, {"revenue", 0.012}}},
      {"ad_watch_finish with every stats field", [](auto& a) { a.AdWatchFinish("", "", "", 3u, FullStats(), 2.5); },
       "ad_watch_finish",
       {{"num", 3u}, {"lifetime_ads_revenue", 2.5}, {"auction_id", "auc-2"}, {"ad_unit", "rewarded_video"},
        {"country", "DE"}, {"ab", "A"}, {"segment_name", "whales"}, {"ad_network", "unity"},
        {"instance_name", "bidding"}, {"instance_id", "7"}, {"revenue", 0.02}, {"precision", "BID"},
        {"network_lifetime_revenue", 1.25}, {"error_code", 509}, {"error_description", "no fill"}}},
      {"ad_watch_finish, empty optionals omitted", [](auto& a) { a.AdWatchFinish("", "", "", 1u, {}, 0); },
       "ad_watch_finish", {{"num", 1u}, {"lifetime_ads_revenue", 0.0}}},
      {"ad_waiting_time keeps an empty placement", [](auto& a) { a.AdWaitingTime("", "rewarded", "", "close_btn", 3.5); },
       "ad_waiting_time", {{"reason", "close_btn"}, {"placement", ""}, {"time", 3.5}, {"ad_type", "rewarded"}}},
      {"ad_show_failed", [](auto& a) { a.AdShowFailed("pass-1", "", "", "fail"); }, "ad_show_failed",
       {{"watch_status", "fail"}, {"tournament_pass_id", "pass-1"}}},
      {"withdraw_request", [](auto& a) { a.WithdrawRequest(25); }, "withdraw_request", {{"withdraw_sum", 25.0}}},
      {"ab_core_tournament", [](auto& a) { a.RemoteConfigTournamentSegment("B"); }, "ab_core_tournament",
       {{"segment", "B"}}, "system"},
      {"ab_ads", [](auto& a) { a.RemoteConfigAdsSegment("A"); }, "ab_ads", {{"segment", "A"}}, "system"},
      {"account_login", [](auto& a) { a.AccountLogin("old-1", "new-2"); }, "account_login",
       {{"old_account_id", "old-1"}, {"new_account_id", "new-2"}}},
      {"delete_user", [](auto& a) { a.DeleteUser("auto"); }, "delete_user", {{"type", "auto"}}},
      {"server event", [](auto& a) { a.ProcessServerAnalyticEvent("server_reward", {}, {{"amount", 5}}); },
       "server_reward", {{"amount", 5}}, "server"},
  };
}

// Adds no state of its own. The tests call the facade and then read what reached the recording
// receiver, so they check the facade and the fan-out together.
class EventCatalogueTest : public AnalyticsFacadeFixture {};

// All rows run against one facade. It has no user id and no cached counts, which is why no row
// expects "games_count", "session_num" or "first_session". A row whose call changed such state
// would alter the key lists of the rows after it.
TEST_F(EventCatalogueTest, EachOperationSendsItsNameKeysAndKinds) {
  MakeFacade();
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.label);
    // Drops the previous row's event, so the size check counts this call alone and index 0 is its
    // event.
    receiver->events.clear();
    c.call(*analytics);
    // Fatal on purpose, because the next line indexes the list. A failure here also ends the loop,
    // so later rows stay unchecked until this one passes.
    ASSERT_EQ(receiver->events.size(), 1u);
    const SentEvent& sent = receiver->events[0];
    EXPECT_EQ(sent.name, c.name);

    // For game_end this becomes tour_id, tour_try_id, score, event_category, app_vesion, build.
    std::vector<std::string> expectedKeys;
    for (const auto& f : c.fields) expectedKeys.push_back(f.key);
    // Then what every event gets: the category, then the fan-out's version and build.
    for (const char* key : {"event_category", "app_vesion", "build"}) expectedKeys.push_back(key);
    // Comparing whole lists also rejects keys that nobody expected, which the lookups by name
    // below would miss.
    EXPECT_EQ(Keys(sent.data), expectedKeys);

    for (const auto& f : c.fields) {
      // Find gives a null pointer for an absent key, so the assertion has to come before the
      // pointer is used.
      const AnalyticsValue* got = sent.data.Find(f.key);
      ASSERT_NE(got, nullptr) << f.key;
      if (f.anyValue) {
        // A clock reading differs between runs, so only its type can be pinned.
        EXPECT_EQ(got->GetKind(), f.value.GetKind()) << f.key;
      } else {
        // The received value is printed through ToString, so the message shows what was sent.
        EXPECT_EQ(*got, f.value) << f.key << ": got " << got->ToString();
      }
    }
    const AnalyticsValue* category = sent.data.Find("event_category");
    ASSERT_NE(category, nullptr);
    // Checked apart from the fields because a row gives its category separately, for instance
    // "system" for the two remote config segments.
    EXPECT_EQ(*category, AnalyticsValue(c.category));
    // These two values come from the version and environment that MakeCtx puts in the metadata.
    EXPECT_EQ(*sent.data.Find("app_vesion"), AnalyticsValue("1.4.0"));
    EXPECT_EQ(*sent.data.Find("build"), AnalyticsValue("production"));
  }
}

// Two reasons for silence share one facade: game stats given as nullopt, and a loading step while
// startup collection is off. In both cases the whole event is dropped rather than sent with fewer
// keys.
TEST_F(EventCatalogueTest, MissingStatsDictionaryAndDisabledStartupCollectionSendNothing) {
  MakeFacade(/*collectStartup=*/false);
  // A valid score of 10 is not enough to send the event; without a dictionary there are no stats
  // to report.
  analytics->GameStats("t-1", "p-9", "blocks", 10u, std::nullopt);
  analytics->FirstLoadingTime("startup_start_initialize", 0, 0, AnalyticEventType::USER);
  // The receiver was not cleared after construction, so this also shows that building the facade
  // sends it no event.
  EXPECT_TRUE(receiver->events.empty());
}

// Counts set once are added to later events by the facade. An event that carries the key itself
// keeps its own value, and some operations leave both counts out.
TEST_F(EventCatalogueTest, CachedCountsJoinEventsExceptWhereLeftOutOrGivenByTheEvent) {
  MakeFacade();
  // The cache has to be filled before the calls below, since the counts join an event at the time
  // it is sent.
  analytics->SetGamesCount(5u);
  analytics->SetSessionNum(2u);

  analytics->GameEnd("t-1", "p-9", 10u);
  // Here the event brings 99 while the cache holds 5; 99 must win.
  analytics->GameStats("t-1", "p-9", "blocks", 10u, AnalyticsDictionary{{"games_count", 99u}});
  analytics->NotificationRequest("menu", "allow");
  analytics->AccountLogin("a", "b");

  // Four calls, four events. The two setters above add none, so the indexes below follow the order
  // of the calls.
  ASSERT_EQ(receiver->events.size(), 4u);
  const auto& gameEnd = receiver->events[0].data;
  // The cached counts go after the category and before the fan-out's two keys, in the order games
  // count, session number.
  EXPECT_EQ(Keys(gameEnd), (std::vector<std::string>{"tour_id", "tour_try_id", "score", "event_category",
                                                      "games_count", "session_num", "app_vesion", "build"}));
  EXPECT_EQ(*gameEnd.Find("games_count"), AnalyticsValue(5u));
  EXPECT_EQ(*gameEnd.Find("session_num"), AnalyticsValue(2u));
  EXPECT_EQ(*receiver->events[1].data.Find("games_count"), AnalyticsValue(99u));
  // Indexes 2 and 3 are the notification request and the account login. Reordering the calls above
  // means changing these numbers.
  for (int i : {2, 3}) {
    EXPECT_FALSE(receiver->events[i].data.ContainsKey("games_count")) << receiver->events[i].name;
    EXPECT_FALSE(receiver->events[i].data.ContainsKey("session_num")) << receiver->events[i].name;
  }
}

// Whether this is a first session is unknown until SetUserId. Until then the key is missing
// altogether, not sent as false.
TEST_F(EventCatalogueTest, FirstSessionJoinsLoadingTimeOnceTheUserIsKnown) {
  MakeFacade();
  analytics->FirstLoadingTime("startup_start_initialize", 0, 0, AnalyticEventType::USER);
  // The store is new for each test, so this is the player's first session and the next event
  // carries true.
  analytics->SetUserId("p-1");
  analytics->FirstLoadingTime("authorize_finished", 1, 1, AnalyticEventType::USER);

  ASSERT_EQ(receiver->events.size(), 2u);
  // An absent key lets a reader of the events tell "not known yet" from "not the first session".
  EXPECT_FALSE(receiver->events[0].data.ContainsKey("first_session"));
  ASSERT_TRUE(receiver->events[1].data.ContainsKey("first_session"));
  EXPECT_EQ(*receiver->events[1].data.Find("first_session"), AnalyticsValue(true));
}

// Tutorial steps go through the tutorial filter, which may rename or refuse them.
TEST_F(EventCatalogueTest, TutorialStepSendsTheFiltersAnswer) {
  // The facade does not decide on tutorial steps alone: it raises tryTrackTutorialStep with the
  // step and the games count, and acts on the answer passed back. The subscriber below plays the
  // tutorial's part, accepting one step under a new name and refusing the other.
  MakeFacade();
  // Collects the questions, so the test can check what the filter was asked as well as what was
  // sent.
  std::vector<Vornek::Quintar::Analytics::TutorialAnalyticsData> asked;
  auto filter = tryTrackTutorialStep->Subscribe(
      [&](const Vornek::Quintar::Analytics::TutorialAnalyticsData& data,
          const Vornek::Quintar::Analytics::TutorialStepAnswer& answer) {
        // Recorded before answering, so a refused step is still seen as asked.
        asked.push_back(data);
        // The first argument of the answer allows the step and the second gives the name to send.
        // With true, "game_start" goes out as "game_start_1"; with false, nothing goes out, even
        // though a name is supplied.
        if (data.stepName == "game_start") answer(true, "game_start_1");
        else answer(false, data.stepName);
      });

  analytics->TutorialStep("game_start");  // no games count cached yet: asks with 0
  // Set between the two steps so that the questions differ: the first carries 0, the second 4.
  analytics->SetGamesCount(4u);
  analytics->TutorialStep("meta_wait_result_close");

  // Both steps must reach the filter. A refusal affects only the sending, not the asking.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], (Vornek::Quintar::Analytics::TutorialAnalyticsData{"game_start", 0u}));
  // The count in the question is the one cached when the step was reported.
  EXPECT_EQ(asked[1], (Vornek::Quintar::Analytics::TutorialAnalyticsData{"meta_wait_result_close", 4u}));
  auto steps = receiver->Named("tutorial_step_complete");
  // Two questions but one event, since the second step was refused.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(*steps[0].data.Find("step"), AnalyticsValue("game_start_1"));
  // The subscriber refers to the local list "asked", while the event it listens to is a fixture
  // member that outlives this body. Ending the subscription here keeps it from being called with a
  // dead reference.
  filter->Dispose();
}

}  // namespace
}  // namespace AnalyticsTests
