#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "sdk/facebook/Facebook.h"

namespace {

class FacebookTest : public EngineFixture {};

TEST_F(FacebookTest, InitCompletesNextFrameAndAFailedInitLeavesItUninitialised) {
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  int completed = 0;
  // Fails one Init; the second call below succeeds without another script.
  facebook->Answers().Script("Init", Sdk::Reply::Fail("offline"));
  facebook->Init([&] { ++completed; });
  Step();
  // The callback runs after a failure too and carries no result, so the caller has to ask
  // IsInitialized.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(facebook->IsInitialized());
  facebook->Init([&] { ++completed; });
  EXPECT_FALSE(facebook->IsInitialized());
  Step();
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(facebook->IsInitialized());
}

TEST_F(FacebookTest, RecordsAppEventsAndPurchasesWithTheirKinds) {
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  facebook->LogAppEvent("fb_mobile_content_view", std::nullopt, {{"n", uint32_t{3}}, {"payer", true}, {"s", std::string("x")}});
  facebook->LogPurchase("4.90", "USD", {});
  // A missing value is written as null, and text is quoted while numbers and booleans are not.
  EXPECT_EQ(facebook->Calls().LastCallTo("LogAppEvent")->args,
            (std::vector<std::string>{"fb_mobile_content_view", "null", "n=3", "payer=true", "s=\"x\""}));
  EXPECT_EQ(facebook->Purchases().at(0).amount, "4.90");
}

}  // namespace
