// The device location stand-in: a start initializes and then runs, fails or stays
// initializing as scripted; a stop ends it and outdates an answer still on its way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/location/LocationService.h"
#include "support/EngineFixture.h"

namespace Sdk {
namespace {

using Status = LocationServiceStatus;

class LocationServiceTest : public EngineFixture {
 protected:
  Installed<LocationService>::Scope location;
};

TEST_F(LocationServiceTest, StartAnswersOnALaterFrameAsScripted) {
  struct Case {
    const char* name;
    Reply reply;
    Status afterAnswer;
  } cases[] = {
      {"default", Reply::Later(), Status::Running},
      {"failure", Reply::Fail("no provider"), Status::Failed},
      {"held", Reply::Hold(), Status::Initializing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    location->Stop();
    location->Answers().Script("Start", c.reply);
    LocationService::Current().Start();
    EXPECT_EQ(location->Status(), Status::Initializing);
    Step(3);
    EXPECT_EQ(location->Status(), c.afterAnswer);
  }
  ASSERT_TRUE(location->Answers().ReleaseHeld("Start"));
  EXPECT_EQ(location->Status(), Status::Running);
  EXPECT_THAT(location->Calls().Names(), ::testing::ElementsAre("Stop", "Start", "Stop", "Start", "Stop", "Start"));
}

TEST_F(LocationServiceTest, StopOutdatesAPendingStartAndKeepsTheLastFix) {
  const LocationInfo fix{.latitude = 52.52f, .longitude = 13.40f, .timestamp = 1709251260.5};
  location->SetLastData(fix);
  location->Answers().Script("Start", Reply::Later(2));
  location->Start();
  Step();
  location->Stop();
  Step(3);
  EXPECT_EQ(location->Status(), Status::Stopped);
  EXPECT_EQ(location->LastData(), fix);

  location->Start();
  location->Start();  // already starting: no second answer
  Step();
  EXPECT_EQ(location->Status(), Status::Running);
  location->SetStatus(Status::Stopped);  // the player turns location off
  EXPECT_EQ(location->Status(), Status::Stopped);
}

}  // namespace
}  // namespace Sdk
