/*
 * Tests how AppsFlyer callbacks end up in two reactive properties, one for conversion data and one
 * for the attribution text. The fixture owns both properties and hands them to the entity, then
 * plays the SDK's part by delivering or failing callbacks. Conversion data accumulate in one
 * record that is published again on each delivery, while attribution is published just when its
 * text changes. Failures go to the error log and leave the properties as they were.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "engine/GameObject.h"
#include "framework/analytics/AppsflyerEntity.h"
#include "sdk/appsflyer/AppsFlyer.h"

namespace {

using namespace Vornek::Framework::Analytics;
using ConversionPtr = std::shared_ptr<AppsFlyerConversionData>;

class AppsflyerEntityTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    appsFlyer.emplace();
    (*appsFlyer)->SetAppsFlyerId("af-123");
    // Subscribing before the entity exists records whatever is published during its creation; the
    // clear at the end of SetUp discards that, so tests count their own deliveries.
    conversionSubscription = conversion->Subscribe([this](const ConversionPtr& value) { notified.push_back(value); });
    entity = AppsflyerEntity::Create({.developmentKey = "devkey22lettersanddigi",
                                      .appleApplicationId = "",
                                      .conversionData = conversion,
                                      .attributionData = attribution});
    notified.clear();
  }
  void TearDown() override {
    // The subscription goes first because its callback writes to the fixture's list. The SDK goes
    // last, since the entity and the engine objects are torn down while it is still installed.
    conversionSubscription->Dispose();
    entity->Dispose();
    entity.reset();
    EngineFixture::TearDown();
    appsFlyer.reset();
  }

  std::optional<Sdk::Installed<Sdk::AppsFlyer>::Scope> appsFlyer;
  std::shared_ptr<::Rx::ReactiveProperty<ConversionPtr>> conversion = std::make_shared<::Rx::ReactiveProperty<ConversionPtr>>();
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> attribution = std::make_shared<::Rx::ReactiveProperty<std::string>>();
  ::Rx::DisposablePtr conversionSubscription;
  std::vector<ConversionPtr> notified;
  std::shared_ptr<AppsflyerEntity> entity;
};

TEST_F(AppsflyerEntityTest, StartsTheSdkWithAReceiverThatSurvivesTheEntity) {
  EXPECT_EQ((*appsFlyer)->DevKey(), "devkey22lettersanddigi");
  EXPECT_EQ((*appsFlyer)->AppId(), "");
  EXPECT_TRUE((*appsFlyer)->Started());
  EXPECT_NE(Engine::GameObject::Find("AppsFlyerConversionDataReceiver"), nullptr);
  // TearDown disposes the entity again, so Dispose has to tolerate a second call.
  entity->Dispose();
  Step();
  EXPECT_TRUE((*appsFlyer)->DeliverAppOpenAttribution("still here"));
  EXPECT_EQ(attribution->Value(), "still here");
}

TEST_F(AppsflyerEntityTest, ConversionDataFillTheSameRecordAndNotifyEachTime) {
  ASSERT_TRUE((*appsFlyer)->DeliverConversionData(
      R"({"media_source":"ads","af_status":"Non-organic","is_first_launch":true,"af_sub":["x","y"],"costs_cents_USD":"12","unknown":1})"));
  ASSERT_EQ(notified.size(), 1u);
  const ConversionPtr record = notified[0];
  EXPECT_EQ(record->id, "af-123");
  EXPECT_EQ(record->mediaSource, "ads");
  // The record holds text, so the JSON boolean true is stored as "True". The unknown key in the
  // same delivery is ignored and does not reject the rest.
  EXPECT_EQ(record->isFirstLaunch, "True");
  EXPECT_EQ(record->afSubs, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(record->costsCentsUsd, "12");

  ASSERT_TRUE((*appsFlyer)->DeliverConversionData(R"({"campaign":"spring"})"));
  ASSERT_EQ(notified.size(), 2u);
  // The pointer is the same as before, so notification cannot depend on the property seeing a
  // different value. The second delivery adds the campaign and keeps the media source from the
  // first.
  EXPECT_EQ(notified[1], record);
  EXPECT_EQ(record->campaign, "spring");
  EXPECT_EQ(record->mediaSource, "ads");
}

TEST_F(AppsflyerEntityTest, FailuresAndUnreadableDataAreLoggedMaskedAndChangeNothing) {
  LogCapture capture;
  (*appsFlyer)->DeliverConversionData(R"({"media_source":"ads"})");
  notified.clear();
  (*appsFlyer)->DeliverConversionData("{not json");
  (*appsFlyer)->FailConversionData("timeout for player@example.com");
  (*appsFlyer)->FailAppOpenAttribution("no link");
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(conversion->Value()->mediaSource, "ads");
  // The expected text stops just before the address, because masking replaces what follows.
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Get conversion data fail. Error is \"timeout for "));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "App open attribution fail. Error is \"no link\""));
  // One error for each of the three failed deliveries; the successful one before them was captured
  // too and adds none.
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3u);
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("player@example.com"), std::string::npos);
}

TEST_F(AppsflyerEntityTest, AttributionNotifiesOnlyOnANewText) {
  std::vector<std::string> seen;
  auto sub = attribution->Subscribe([&](const std::string& v) { seen.push_back(v); });
  (*appsFlyer)->DeliverAppOpenAttribution("raw-1");
  (*appsFlyer)->DeliverAppOpenAttribution("raw-1");
  (*appsFlyer)->DeliverAppOpenAttribution("raw-2");
  // The leading empty text is the current value, delivered on subscribing. Three deliveries then
  // give two notifications because the repeated "raw-1" is dropped.
  EXPECT_EQ(seen, (std::vector<std::string>{"", "raw-1", "raw-2"}));
  sub->Dispose();
}

}  // namespace
