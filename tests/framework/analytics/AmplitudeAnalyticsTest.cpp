/*
 * Checks what the Amplitude receiver asks of the SDK, first while it is being created and then
 * when calls are forwarded to it. Each test installs the SDK for its own scope before creating the
 * receiver, and reads the outcome back through that scope as recorded calls and stored state. The
 * receiver is disposed while the SDK is still installed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/AmplitudeAnalyticsService.h"
#include "sdk/amplitude/Amplitude.h"

namespace {

using namespace Vornek::Framework;
using namespace Vornek::Framework::Analytics;

TEST(AmplitudeAnalyticsTest, StartsTheSdkWithEveryTrackingOptionOnAndNeverRecordsTheKeyInClear) {
  Sdk::Installed<Sdk::Amplitude>::Scope amplitude;
  auto receiver = AmplitudeAnalyticsService::Create({.apiKey = "0123456789abcdef0123456789abcdef", .enableLog = false});
  // ElementsAre fixes the order as well as the set, so an SDK call that is added, dropped or moved
  // fails here.
  EXPECT_THAT(amplitude->Calls().Names(),
              ::testing::ElementsAre("SetLogging", "UseAdvertisingIdForDeviceId", "Init", "SetTrackingOptions",
                                     "TrackSessionEvents", "DisableCoppaControl"));
  EXPECT_EQ(amplitude->Logging(), false);
  EXPECT_EQ(amplitude->ApiKey(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(amplitude->Calls().LastCallTo("TrackSessionEvents")->args, std::vector<std::string>{"true"});
  using Options = std::vector<std::pair<std::string, bool>>;
  // The option names are negative, so false is what leaves the tracking on.
  EXPECT_EQ(amplitude->TrackingOptions(), (Options{{"disableCity", false},
                                                   {"disableIPAddress", false},
                                                   {"disableIDFV", false},
                                                   {"disableIDFA", false},
                                                   {"disableCountry", false},
                                                   {"disableCarrier", false},
                                                   {"disableADID", false}}));
  // Searching for the 16-character half, which occurs twice in the key, also catches a call record
  // that holds just part of it.
  for (const auto& call : amplitude->Calls().Calls())
    for (const auto& arg : call.args) EXPECT_EQ(arg.find("0123456789abcdef"), std::string::npos);
  receiver->Dispose();
}

TEST(AmplitudeAnalyticsTest, ForwardsEventsAndPropertiesAsTypedJson) {
  Sdk::Installed<Sdk::Amplitude>::Scope amplitude;
  auto receiver = AmplitudeAnalyticsService::Create({.apiKey = "k", .enableLog = true});
  receiver->Send("purchase_bank", {{"local_price", Decimal::Parse("4.99")}, {"first", true}, {"score", 12u}});
  receiver->SetUserProperties({{"name", "Ann"}});
  receiver->SetUserId("u-1");
  receiver->Flush();
  ASSERT_EQ(amplitude->LoggedEvents().size(), 1u);
  EXPECT_EQ(amplitude->LoggedEvents()[0].eventType, "purchase_bank");
  const auto properties = nlohmann::ordered_json::parse(amplitude->LoggedEvents()[0].propertiesJson);
  // Parsing both sides ignores whitespace but not types: a price sent as the text "4.99" would
  // differ from the number 4.99.
  EXPECT_EQ(properties, nlohmann::ordered_json::parse(R"({"local_price":4.99,"first":true,"score":12})"));
  EXPECT_EQ(amplitude->UserProperties(), std::vector<std::string>{R"({"name":"Ann"})"});
  EXPECT_EQ(amplitude->UserId(), "u-1");
  EXPECT_EQ(amplitude->Calls().CountOf("UploadEvents"), 1u);
  receiver->Dispose();
}

}  // namespace
