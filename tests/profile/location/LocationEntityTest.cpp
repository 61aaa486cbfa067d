// The entity as the gaming state builds it: its own client on the geolocation host, and the
// device-wide flag that the player has been asked for location access.
#include <gtest/gtest.h>

#include "LocationFixture.h"
#include "app/profile/location/LocationEntity.h"
#include "engine/Preferences.h"

namespace LocationTests {
namespace {

namespace Preferences = Engine::Preferences;

class LocationEntityTest : public LocationFixture {
 protected:
  ~LocationEntityTest() override {
    if (entity) entity->Dispose();
    entity.reset();
    env.runtime.StepFrame(0);  // releases what the disposal dropped while the stand-in still runs
  }
  void CreateEntity() {
    entity = LocationEntity::Create({
        .locationApiHost = backend.BaseUrl(),
        .authData = authData,
        .checkLocationWithCallbackEvent = check,
        .showNoInternetConnectionScreenEvent = noInternet,
        .keyValueStorage = analytics.storage,
        .analytics = analytics.facade,
        .createLocationCheckScreens = nullptr,
    });
  }

  std::shared_ptr<LocationEntity> entity;
};

TEST_F(LocationEntityTest, ChecksOnTheGeolocationHostAndRemembersOnTheDeviceThatThePlayerWasAsked) {
  CreateEntity();
  Check(kStartup);
  Pass(0.1);
  EXPECT_EQ(statuses, std::vector<Status>{Status::ALLOWED});
  EXPECT_FALSE(Preferences::HasKey(LocationEntity::FIRST_TIME_LOCATION_ACCESS_REQUESTED));

  platform->SetPermissionAnswer(Sdk::Platform::ANDROID_FINE_LOCATION, Sdk::PermissionAnswer::Denied);
  Check(kWithdraw);
  Pass(0.1);
  EXPECT_EQ(statuses, (std::vector<Status>{Status::ALLOWED, Status::GEO_ACCESS_DENIED}));
  EXPECT_EQ(Preferences::GetInt(LocationEntity::FIRST_TIME_LOCATION_ACCESS_REQUESTED), 1);
  EXPECT_EQ(analytics.storage->Load<int>(LocationPm::FIRST_LOCATION_ACCESS_REQUESTED), 1);
}

TEST_F(LocationEntityTest, PlayerAskedBeforeOnThisAccountSetsTheDeviceFlagAtOnce) {
  analytics.storage->Save(LocationPm::FIRST_LOCATION_ACCESS_REQUESTED, 1);
  CreateEntity();
  EXPECT_EQ(Preferences::GetInt(LocationEntity::FIRST_TIME_LOCATION_ACCESS_REQUESTED), 1);
}

}  // namespace
}  // namespace LocationTests
