/*
 * Checks what tracked analytics events turn into once they reach the AppsFlyer and Facebook SDKs.
 * Tests send events through the receivers and then read back what the installed SDK objects
 * recorded. The receivers store user properties and merge them into outgoing events, each by its
 * own rule, so the properties set up beforehand show up in the expected results. The last test
 * puts both behind the analytics service together with a Firebase receiver that starts out
 * waiting, to show that one receiver's merging does not leak into another's event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "app/monetisation/analytics/receivers/AppsflyerAnalyticsService.h"
#include "app/monetisation/analytics/receivers/FacebookAnalyticsService.h"
#include "framework/analytics/AnalyticsService.h"
#include "framework/analytics/FirebaseAnalyticsService.h"
#include "sdk/appsflyer/AppsFlyer.h"
#include "sdk/facebook/Facebook.h"
#include "sdk/firebase/Firebase.h"

namespace {

using namespace Vornek::Framework;
using namespace Vornek::Framework::Analytics;
using Vornek::Quintar::Analytics::AppsflyerAnalyticsService;
using Vornek::Quintar::Analytics::FacebookAnalyticsService;
using Texts = Sdk::AppsFlyerEventValues;

// Keeps the order of the parameters, so comparing the result checks their sequence as well as
// their presence.
std::vector<std::string> Keys(const Sdk::FacebookParameters& parameters) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : parameters) keys.push_back(key);
  return keys;
}

// Both receivers start each test with payer stored as true, which is where the payer entries in
// the expected events come from.
class AttributionReceiversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appsFlyerReceiver->SetUserProperties({{"payer", true}});
    facebookReceiver->SetUserProperties({{"payer", true}});
  }
  void TearDown() override {
    // Disposed here, while the SDK scopes below are still installed.
    appsFlyerReceiver->Dispose();
    facebookReceiver->Dispose();
  }
  void Send(const std::string& name, const AnalyticsDictionary& data) {
    appsFlyerReceiver->Send(name, data);
    facebookReceiver->Send(name, data);
  }

  // The order of these members matters: the SDKs are installed before the receivers are created,
  // and removed only after the receivers are destroyed.
  Sdk::Installed<Sdk::AppsFlyer>::Scope appsFlyer;
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  std::shared_ptr<AppsflyerAnalyticsService> appsFlyerReceiver = AppsflyerAnalyticsService::Create();
  std::shared_ptr<FacebookAnalyticsService> facebookReceiver = FacebookAnalyticsService::Create();
};

TEST_F(AttributionReceiversTest, MapsTheAllowedEventsToEachProvidersVocabulary) {
  const AnalyticsDictionary purchase{{"type", "bank"},
                                     {"product_id", "tokens_100"},
                                     {"local_price", Decimal::Parse("4.90")},
                                     {"local_currency", "USD"},
                                     {"purchase_status", "success"}};
  // The transaction id is the only difference from the plain purchase, so this case shows that it
  // fills both the order id and the receipt id, and that neither is sent without it.
  AnalyticsDictionary purchaseWithTransaction = purchase;
  purchaseWithTransaction.Set("transaction_id", "GPA.1");
  AnalyticsDictionary declined = purchase;
  declined.Set("purchase_status", "decline");

  // One event and what each provider must record for it; an empty optional means that the provider
  // must record nothing.
  struct Case {
    std::string event;
    AnalyticsDictionary data;
    std::optional<Sdk::AppsFlyerEvent> appsFlyer;
    std::optional<std::string> facebookEvent;  // "purchase" for the purchase log
  };
  // Some events depend on their data: tutorial_step_complete passes only for the step
  // meta_wait_result_close, currency_earn for tokens but not medals, purchase_bank for success but
  // not decline, and room_end is dropped outright. AppsFlyer values are text, so true becomes
  // "True", 2.5 becomes "2.5" and 10.0 becomes "10". The events with an af_ name carry a fixed set
  // of entries without payer, the others their own fields plus payer.
  const std::vector<Case> cases = {
      {"tutorial_step_complete", {{"step", "meta_play_second_game"}}, std::nullopt, std::nullopt},
      {"tutorial_step_complete",
       {{"step", "meta_wait_result_close"}},
       Sdk::AppsFlyerEvent{"af_tutorial_completion", {{"af_success", ""}}},
       "fb_mobile_tutorial_completion"},
      {"currency_earn", {{"type", "medals"}, {"amount", 3.0}}, std::nullopt, std::nullopt},
      {"currency_earn",
       {{"type", "tokens"}, {"amount", 2.5}},
       Sdk::AppsFlyerEvent{"currency_earn", {{"payer", "True"}, {"type", "tokens"}, {"amount", "2.5"}}},
       "fb_mobile_achievement_unlocked"},
      {"purchase_bank", purchase,
       Sdk::AppsFlyerEvent{"af_purchase",
                           {{"af_revenue", "4.90"}, {"af_currency", "USD"}, {"af_quantity", "1"}, {"af_content_id", "tokens_100"}}},
       "purchase"},
      {"purchase_bank", purchaseWithTransaction,
       Sdk::AppsFlyerEvent{"af_purchase",
                           {{"af_revenue", "4.90"},
                            {"af_currency", "USD"},
                            {"af_quantity", "1"},
                            {"af_content_id", "tokens_100"},
                            {"af_order_id", "GPA.1"},
                            {"af_receipt_id", "GPA.1"}}},
       "purchase"},
      {"purchase_bank", declined, std::nullopt, std::nullopt},
      {"ad_watch_finish", {{"num", 2u}}, Sdk::AppsFlyerEvent{"af_ad_view", {}}, "fb_mobile_spent_credits"},
      {"game_start",
       {{"tour_id", "t-1"}},
       Sdk::AppsFlyerEvent{"game_start", {{"payer", "True"}, {"tour_id", "t-1"}}},
       "fb_mobile_content_view"},
      {"game_end",
       {{"score", 120u}},
       Sdk::AppsFlyerEvent{"game_end", {{"payer", "True"}, {"score", "120"}}},
       "fb_mobile_level_achieved"},
      {"withdraw_request",
       {{"withdraw_sum", 10.0}},
       Sdk::AppsFlyerEvent{"withdraw_request", {{"payer", "True"}, {"withdraw_sum", "10"}}},
       "fb_mobile_initiated_checkout"},
      {"room_end", {{"score", 1u}}, std::nullopt, std::nullopt},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.event + " " + ToJsonText(c.data));
    // The SDK objects keep their records through the whole loop, so each case compares against the
    // counts taken just before its own send.
    const size_t appsFlyerBefore = appsFlyer->SentEvents().size();
    const size_t facebookBefore = facebook->AppEvents().size() + facebook->Purchases().size();
    const size_t purchasesBefore = facebook->Purchases().size();
    const size_t appEventsBefore = facebook->AppEvents().size();
    Send(c.event, c.data);

    if (c.appsFlyer) {
      ASSERT_EQ(appsFlyer->SentEvents().size(), appsFlyerBefore + 1);
      EXPECT_EQ(appsFlyer->SentEvents().back(), *c.appsFlyer);
    } else {
      EXPECT_EQ(appsFlyer->SentEvents().size(), appsFlyerBefore);
    }

    if (!c.facebookEvent) {
      EXPECT_EQ(facebook->AppEvents().size() + facebook->Purchases().size(), facebookBefore);
      // With nothing recorded, back() would show an earlier case's event, so the checks below are
      // skipped.
      continue;
    }
    // Facebook gets every field of the event plus the stored properties.
    std::vector<std::string> expectedKeys;
    for (const auto& [key, value] : c.data) expectedKeys.push_back(key);
    // Stored properties come after the event's own fields; game_end, for one, gives score and then
    // payer.
    expectedKeys.push_back("payer");
    if (*c.facebookEvent == "purchase") {
      ASSERT_EQ(facebook->Purchases().size(), purchasesBefore + 1);
      // A purchase goes to the purchase log alone; an ordinary event as well would report it
      // twice.
      EXPECT_EQ(facebook->AppEvents().size(), appEventsBefore);
      // The price keeps its trailing zero, as text made from the decimal 4.90.
      EXPECT_EQ(facebook->Purchases().back().amount, "4.90");
      EXPECT_EQ(facebook->Purchases().back().currency, "USD");
      EXPECT_EQ(Keys(facebook->Purchases().back().parameters), expectedKeys);
    } else {
      ASSERT_EQ(facebook->AppEvents().size(), appEventsBefore + 1);
      EXPECT_EQ(facebook->AppEvents().back().name, *c.facebookEvent);
      // Amounts travel only as parameters: even the score of 120 does not become the value to sum.
      EXPECT_EQ(facebook->AppEvents().back().valueToSum, std::nullopt);
      EXPECT_EQ(Keys(facebook->AppEvents().back().parameters), expectedKeys);
    }
  }
}

TEST_F(AttributionReceiversTest, AppsFlyerLetsEventEntriesWinAndFacebookLetsPropertiesWin) {
  // The event's payer contradicts the stored one, so the result shows which side wins at each
  // provider.
  Send("game_end", {{"payer", false}, {"score", 7u}});
  EXPECT_EQ(appsFlyer->SentEvents().back().values, (Texts{{"payer", "False"}, {"score", "7"}}));
  const auto& parameters = facebook->AppEvents().back().parameters;
  // Two entries, not three: the stored payer replaces the event's value in its place instead of
  // being added at the end.
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0], (std::pair<std::string, Sdk::FacebookValue>{"payer", true}));
  // Facebook values keep their type, here uint32_t, where AppsFlyer gets the text "7".
  EXPECT_EQ(parameters[1], (std::pair<std::string, Sdk::FacebookValue>{"score", uint32_t{7}}));
}

TEST_F(AttributionReceiversTest, OnlyAppsFlyerTakesTheUserIdAndNeitherSendsProperties) {
  appsFlyerReceiver->SetUserId("u-9");
  facebookReceiver->SetUserId("u-9");
  appsFlyerReceiver->Flush();
  facebookReceiver->Flush();
  EXPECT_EQ(appsFlyer->CustomerUserId(), "u-9");
  // The exact list also shows that the properties stored in SetUp and the Flush caused no SDK
  // call.
  EXPECT_THAT(appsFlyer->Calls().Names(), ::testing::ElementsAre("SetCustomerUserId"));
  EXPECT_TRUE(facebook->Calls().Calls().empty());
}

TEST_F(AttributionReceiversTest, AFacebookPurchaseWithoutAReadablePriceIsLoggedNotSent) {
  LogCapture capture;
  // The first purchase has no price at all, the second one that does not parse; each must log one
  // error, not throw, and send nothing.
  EXPECT_NO_THROW(facebookReceiver->Send("purchase_bank", {{"purchase_status", "success"}, {"local_currency", "USD"}}));
  EXPECT_NO_THROW(facebookReceiver->Send("purchase_bank", {{"purchase_status", "success"}, {"local_price", "n/a"}}));
  EXPECT_TRUE(facebook->Purchases().empty());
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);

  // A price given as text is accepted, and the missing currency does not hold the purchase back,
  // so it is the price that decides.
  facebookReceiver->Send("purchase_bank", {{"purchase_status", "success"}, {"local_price", "1.50"}});
  ASSERT_EQ(facebook->Purchases().size(), 1u);
  EXPECT_EQ(facebook->Purchases()[0].amount, "1.50");
}

// Built on the engine fixture because the queued Firebase call needs stepped time to go out.
class AttributionFanOutTest : public EngineFixture {};

// Facebook writes the stored properties into its copy of the event; a Firebase call
// queued earlier in the same fan-out must still send the event as it was tracked.
TEST_F(AttributionFanOutTest, NoReceiverChangesWhatAQueuedReceiverSendsLater) {
  Sdk::Installed<Sdk::Firebase>::Scope firebase;
  Sdk::Installed<Sdk::AppsFlyer>::Scope appsFlyer;
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  // Starts as false so that the Firebase receiver has to hold the event back while the other two
  // send theirs.
  auto initialized = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  auto firebaseReceiver = FirebaseAnalyticsService::Create({.firebaseInitialized = initialized});
  auto appsFlyerReceiver = AppsflyerAnalyticsService::Create();
  auto facebookReceiver = FacebookAnalyticsService::Create();
  // Firebase stands first in the list, so its call is queued before Facebook merges the
  // properties. If the two shared one dictionary, payer would turn up in the Firebase event.
  auto service = AnalyticsService::Create({.appVersion = "1.0",
                                           .buildDescription = "production",
                                           .initialAnalyticsServices = {firebaseReceiver, appsFlyerReceiver, facebookReceiver}});
  service->SetUserProperties({{"payer", true}});
  service->Track("game_start", {{"tour_id", "t-1"}});

  // Releases the queued call, long after Facebook has finished with the event.
  initialized->SetValue(true);
  StepSeconds(10);
  ASSERT_EQ(firebase->LoggedEvents().size(), 1u);
  std::vector<std::string> keys;
  for (const auto& parameter : firebase->LoggedEvents()[0].parameters) keys.push_back(parameter.name);
  // The service adds app_vesion and build for every receiver, so they appear in both lists; payer
  // may appear only in Facebook's.
  EXPECT_THAT(keys, ::testing::ElementsAre("tour_id", "app_vesion", "build"));
  EXPECT_THAT(Keys(facebook->AppEvents().at(0).parameters),
              ::testing::ElementsAre("tour_id", "app_vesion", "build", "payer"));

  // The service goes first, as it still refers to the receivers disposed after it.
  service->Dispose();
  firebaseReceiver->Dispose();
  appsFlyerReceiver->Dispose();
  facebookReceiver->Dispose();
}

}  // namespace
