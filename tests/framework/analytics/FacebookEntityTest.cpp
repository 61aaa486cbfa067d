/*
 * Checks that the Facebook entity activates the app exactly once the SDK is ready, whether it was
 * initialised beforehand or has to be initialised by the entity, and not when initialisation
 * fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "framework/analytics/FacebookEntity.h"
#include "sdk/facebook/Facebook.h"

namespace {

using namespace Vornek::Framework::Analytics;
using ::testing::ElementsAre;

class FacebookEntityTest : public EngineFixture {};

TEST_F(FacebookEntityTest, ActivatesAtOnceWhenTheSdkIsAlreadyInitialised) {
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  facebook->SetInitialized(true);
  auto entity = FacebookEntity::Create();
  EXPECT_THAT(facebook->Calls().Names(), ElementsAre("ActivateApp"));
  entity->Dispose();
}

TEST_F(FacebookEntityTest, ActivatesWhenInitialisationCompletes) {
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  auto entity = FacebookEntity::Create();
  EXPECT_THAT(facebook->Calls().Names(), ElementsAre("Init"));
  // The answer to Init arrives on a later step, which is why ActivateApp is absent from the check
  // above.
  Step();
  EXPECT_THAT(facebook->Calls().Names(), ElementsAre("Init", "ActivateApp"));
  entity->Dispose();
}

TEST_F(FacebookEntityTest, NoActivationWhenInitialisationFails) {
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  facebook->Answers().Script("Init", Sdk::Reply::Fail("offline"));
  auto entity = FacebookEntity::Create();
  // Two steps leave room for the failure to arrive and for a wrongly triggered activation to
  // follow it.
  Step(2);
  EXPECT_THAT(facebook->Calls().Names(), ElementsAre("Init"));
  entity->Dispose();
}

}  // namespace
