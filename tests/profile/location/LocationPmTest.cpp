// The check by address, the strict check (permission, device location service, lookup) and
// their failures against the backend stand-in.
#include <gtest/gtest.h>

#include <optional>

#include "LocationFixture.h"

namespace LocationTests {
namespace {

using Sdk::PermissionAnswer;
using Sdk::Reply;

// The part is created in SetUp, once the base constructor has its listeners ready. Cases inside
// one test share that part, so whatever a case leaves behind is seen by the next one.
class LocationPmTest : public LocationFixture {
 protected:
  void SetUp() override { CreatePm(); }
  void Reset() {
    statuses.clear();
    journal.clear();
  }
};

TEST_F(LocationPmTest, CheckByAddressAllowsOrBlocksAndReportsNoMethodOrPosition) {
  struct Case {
    const char* name;
    std::optional<Backend::Place> place;  // none: the stand-in's own place (US, CA)
    Status status;
    std::vector<std::string> screens;
    const char* country;
  } cases[] = {
      {"allowed region", std::nullopt, Status::ALLOWED, {}, "US"},
      {"blacklisted region", Backend::Place{"US", "WA"}, Status::BLOCKED, {"rejected: application_initialize"}, "US"},
      {"blacklisted country", Backend::Place{"KP", "Pyongyang"}, Status::BLOCKED, {"rejected: application_initialize"},
       "KP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    backend->Live().SetIpPlace(c.place);
    Check(kStartup);
    // Settling handles I/O without stepping a frame, so a status here would mean that the check
    // ran inside the notification itself.
    env.Settle();
    EXPECT_TRUE(statuses.empty()) << "the check starts one frame after the request";
    Pass(0.1);
    EXPECT_EQ(statuses, std::vector<Status>{c.status});
    EXPECT_EQ(journal, c.screens);
    EXPECT_EQ(Field("source"), "application_initialize");
    EXPECT_EQ(Field("result"), c.status == Status::ALLOWED ? "allowed" : "blocked");
    EXPECT_EQ(Field("country"), c.country);
    for (const char* absent : {"method", "latitude", "longitude", "timestamp_raw", "timestamp"})
      EXPECT_EQ(Field(absent), "<absent>") << absent;
  }
  // The total covers all three cases, since the call list is not cleared between them.
  EXPECT_EQ(location->Calls().Calls().size(), 0u) << "the check by address leaves the device alone";
}

TEST_F(LocationPmTest, RefusedPermissionShowsNotAllowedAndStillRecordsThatThePlayerWasAsked) {
  for (auto answer : {PermissionAnswer::Denied, PermissionAnswer::DeniedAndDontAskAgain}) {
    SCOPED_TRACE(Sdk::ToString(answer));
    Reset();
    // The stored mark and the property are put back because the first pass sets both. Otherwise
    // the second pass would find them already set and prove nothing.
    analytics.storage->Save(LocationPm::FIRST_LOCATION_ACCESS_REQUESTED, 0);
    accessRequestedFirst->SetValue(false);
    platform->SetPermissionAnswer(Sdk::Platform::ANDROID_FINE_LOCATION, answer);
    // Calls add up over the loop, so the count is compared with its value before the check: 0 to 1
    // in the first pass, 1 to 2 in the second.
    const size_t asked = platform->Calls().CountOf("RequestUserPermission");
    Check(kWithdraw);
    EXPECT_EQ(platform->Calls().CountOf("RequestUserPermission"), asked) << "asked one frame after the request";
    Pass(0.1);
    EXPECT_EQ(platform->Calls().CountOf("RequestUserPermission"), asked + 1);
    EXPECT_EQ(statuses, std::vector<Status>{Status::GEO_ACCESS_DENIED});
    EXPECT_EQ(journal, std::vector<std::string>{"not allowed: open_withdraw_screen"});
    EXPECT_TRUE(accessRequestedFirst->Value());
    EXPECT_EQ(analytics.storage->Load<int>(LocationPm::FIRST_LOCATION_ACCESS_REQUESTED), 1);
    EXPECT_EQ(Field("result"), "geo_access_denied");
    // The permission comes before the device service: a refusal ends the check without starting
    // it.
    EXPECT_EQ(location->Calls().CountOf("Start"), 0u);
  }
}

TEST_F(LocationPmTest, GrantedPermissionSendsTheDevicePositionAndStopsTheServiceAgain) {
  struct Case {
    const char* name;
    Sdk::LocationInfo position;
    Status status;
    std::vector<std::string> screens;
    const char* region;
    const char* timestamp;
  } cases[] = {
      {"allowed region", kSanFrancisco, Status::ALLOWED, {}, "CA", "2024-03-01 00:00:30Z"},
      {"blacklisted region", kPhoenix, Status::BLOCKED, {"rejected: open_withdraw_screen"}, "AZ",
       "2024-03-01 00:01:30Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    location->SetLastData(c.position);
    Check(kWithdraw);
    // Six frames leave room for the permission answer, the service start, the reading and the
    // lookup, which do not all fit in the frame of the request.
    Pass(0.3);
    EXPECT_EQ(statuses, std::vector<Status>{c.status});
    EXPECT_EQ(journal, c.screens);
    EXPECT_EQ(location->Status(), LocationServiceStatus::Stopped);
    EXPECT_EQ(Field("method"), "lookup");
    EXPECT_EQ(Field("region"), c.region);
    EXPECT_EQ(Field("latitude"), Sdk::ToArg(c.position.latitude));
    EXPECT_EQ(Field("longitude"), Sdk::ToArg(c.position.longitude));
    EXPECT_EQ(Field("timestamp_raw"), Sdk::ToArg(c.position.timestamp));
    EXPECT_EQ(Field("timestamp"), c.timestamp);
  }
  // The exact sequence shows that each check starts the service once and stops it before the next
  // check begins.
  EXPECT_EQ(location->Calls().Names(), (std::vector<std::string>{"Start", "Stop", "Start", "Stop"}));
}

// Three ways for the service not to run end in the same status and screen as a refused permission.
// They differ only in how long the check waits before it gives up.
TEST_F(LocationPmTest, ServiceThatDoesNotRunGivesAccessDenied) {
  struct Case {
    const char* name;
    Reply start;
    bool turnedOffAfterOneSecond;
    double waitingFor;  // seconds after the request during which no status comes
  } cases[] = {
      {"still initializing for 20 s", Reply::Hold(), false, 20.0},
      {"failed", Reply::Fail("no provider"), false, 0},
      {"turned off while starting", Reply::Hold(), true, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // The previous case may leave another status behind, and a check that finds the service
    // already starting does not start it again.
    location->SetStatus(LocationServiceStatus::Stopped);
    location->Answers().Script("Start", c.start);
    Check(kWithdraw);
    // In the first case this is 400 frames, and no status may come in them. The answer has to come
    // in the 0.3 s that follow, which places the time-out between 20 and 20.3 s after the request.
    Pass(c.waitingFor);
    EXPECT_TRUE(statuses.empty()) << "still waiting for the service";
    if (c.turnedOffAfterOneSecond) location->SetStatus(LocationServiceStatus::Stopped);
    Pass(0.3);
    EXPECT_EQ(statuses, std::vector<Status>{Status::GEO_ACCESS_DENIED});
    EXPECT_EQ(journal, std::vector<std::string>{"not allowed: open_withdraw_screen"});
    EXPECT_EQ(Field("result"), "geo_access_denied");
  }
  EXPECT_EQ(location->Calls().CountOf("Start"), 3u);
  // Only the first case needs a stop. In the other two the service has already failed or been
  // turned off.
  EXPECT_EQ(location->Calls().CountOf("Stop"), 1u) << "the time-out stops the service it started";
}

TEST_F(LocationPmTest, LostConnectionWaitsOnTheNoInternetScreenAndItsRetryAnswersTheFirstCallback) {
  // The fault is used up after three calls, one for each attempt of the sender, so the retry below
  // gets through without clearing it.
  backend->Faults().Add(Backend::Fault::Parse("geocoding/geoip:drop,calls=3", backend.Now()));
  Check(kStartup);
  Pass(12);  // the sender's three attempts, 5 s apart
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(journal, std::vector<std::string>{"no internet"});
  EXPECT_EQ(analytics.Count("check_location"), 0u) << "a failure produces no status";

  ASSERT_EQ(retries.size(), 1u);
  // The retry takes no arguments: it carries the first request's data and callback, so the status
  // lands in the same list.
  retries[0]();
  Pass(0.1);
  EXPECT_EQ(statuses, std::vector<Status>{Status::ALLOWED});
  EXPECT_EQ(Field("source"), "application_initialize");
}

TEST_F(LocationPmTest, FailedLookupRetriesWithTheDevicePositionReadAgain) {
  // Phoenix is blocked and San Francisco is allowed, so an allowed result after the retry can only
  // come from the new position. Reusing the first reading would give BLOCKED and "AZ".
  location->SetLastData(kPhoenix);
  backend->Faults().Add(Backend::Fault::Parse("geocoding/lookup:status=500,calls=3", backend.Now()));
  Check(kWithdraw);
  Pass(12);
  EXPECT_TRUE(statuses.empty());
  ASSERT_EQ(retries.size(), 1u);

  location->SetLastData(kSanFrancisco);  // the player moved meanwhile
  retries[0]();
  Pass(0.1);
  EXPECT_EQ(statuses, std::vector<Status>{Status::ALLOWED});
  EXPECT_EQ(Field("region"), "CA");
  EXPECT_EQ(location->Calls().CountOf("Start"), 1u) << "the retry repeats the lookup only";
}

TEST_F(LocationPmTest, SecondStrictCheckWhileTheServiceStartsAnswersBothCallbacks) {
  // Holding the start keeps the service initializing, so the second check arrives in the middle of
  // the first one's wait.
  location->Answers().Script("Start", Reply::Hold());
  Check(kWithdraw);
  Pass(1);
  Check({"second", LocationCheckType::BY_IP_WITH_GEO, false});
  Pass(1);
  EXPECT_TRUE(statuses.empty());
  // The assertion also makes sure that a start was really being held, as the test would otherwise
  // not cover the overlap.
  ASSERT_TRUE(location->Answers().ReleaseHeld("Start"));
  Pass(0.2);
  EXPECT_EQ(statuses, (std::vector<Status>{Status::ALLOWED, Status::ALLOWED}));
  EXPECT_EQ(location->Calls().CountOf("Start"), 1u) << "the second found it starting";
}

// Disposal meets two pieces of unfinished work here: a retry kept by the no-internet screen and a
// check waiting for the service. Neither may produce a status or a screen afterwards.
TEST_F(LocationPmTest, DisposedPmStopsTheServiceAndAnswersNothingMore) {
  backend->Faults().Add(Backend::Fault::Parse("geocoding/geoip:drop,calls=3", backend.Now()));
  Check(kStartup);
  Pass(12);
  ASSERT_EQ(retries.size(), 1u);
  location->Answers().Script("Start", Reply::Hold());
  Check(kWithdraw);
  Pass(1);
  ASSERT_EQ(location->Status(), LocationServiceStatus::Initializing);

  pm->Dispose();
  EXPECT_EQ(location->Status(), LocationServiceStatus::Stopped);
  retries[0]();
  // 21 s runs past the 20 s wait for the service, so a time-out left alive would show up as a
  // denied status.
  Pass(21);
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(journal, std::vector<std::string>{"no internet"});
}

}  // namespace
}  // namespace LocationTests
