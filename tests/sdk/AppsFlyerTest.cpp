#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "sdk/appsflyer/AppsFlyer.h"

namespace {

// Both a component and the callback receiver, so its life is tied to a game object. The text
// before each entry tells which callback ran.
struct Callbacks : Engine::Component, Sdk::IAppsFlyerConversionData {
  void onConversionDataSuccess(std::string data) override { got.push_back("conversion " + data); }
  void onConversionDataFail(std::string error) override { got.push_back("conversion fail " + error); }
  void onAppOpenAttribution(std::string data) override { got.push_back("attribution " + data); }
  void onAppOpenAttributionFailure(std::string error) override { got.push_back("attribution fail " + error); }
  std::vector<std::string> got;
};

class AppsFlyerTest : public EngineFixture {};

TEST_F(AppsFlyerTest, CallbacksReachTheLiveComponentOnly) {
  Sdk::Installed<Sdk::AppsFlyer>::Scope appsFlyer;
  auto object = Engine::GameObject::Create("receiver");
  auto* callbacks = object->AddComponent<Callbacks>();
  appsFlyer->InitSDK("secret-dev-key", "", callbacks);
  // The key is masked in the call record, so it does not show up there in plain text.
  EXPECT_EQ(appsFlyer->Calls().LastCallTo("InitSDK")->args.at(0), "********");

  EXPECT_TRUE(appsFlyer->DeliverConversionData("{}"));
  EXPECT_TRUE(appsFlyer->FailAppOpenAttribution("e"));
  EXPECT_EQ(callbacks->got, (std::vector<std::string>{"conversion {}", "attribution fail e"}));

  Engine::Destroy(object);
  // The result tells whether a receiver was reached. It is already false once destruction is
  // requested, before the next Step carries it out.
  EXPECT_FALSE(appsFlyer->DeliverAppOpenAttribution("late"));  // destroy requested
  Step();
  EXPECT_FALSE(appsFlyer->DeliverConversionData("{}"));
}

TEST_F(AppsFlyerTest, RecordsEventsAndTheCustomerUserId) {
  Sdk::Installed<Sdk::AppsFlyer>::Scope appsFlyer;
  appsFlyer->SendEvent("af_purchase", {{"af_revenue", "4.90"}, {"af_quantity", "1"}});
  appsFlyer->SetCustomerUserId("u-1");
  EXPECT_EQ(appsFlyer->Calls().LastCallTo("SendEvent")->args,
            (std::vector<std::string>{"af_purchase", "af_revenue=4.90", "af_quantity=1"}));
  EXPECT_EQ(appsFlyer->CustomerUserId(), "u-1");
}

}  // namespace
