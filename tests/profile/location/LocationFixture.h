// The location check against the backend stand-in in-process, on the virtual clock, with the
// permission dialog and the device location service as stand-ins. Records what the check
// asks the screens for (in order), the statuses its callbacks receive and the no-internet
// retries it offers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/location/LocationPm.h"
#include "engine/Application.h"
#include "profile/api/ProfileTestEnv.h"
#include "sdk/location/LocationService.h"
#include "sdk/platform/Platform.h"
#include "support/AppAnalyticsScope.h"
#include "support/BackendFixture.h"

namespace LocationTests {

using namespace Vornek::Quintar::Location;
namespace FRx = Vornek::Framework::Rx;
using Status = LocationCheckStatus;
using Sdk::LocationServiceStatus;

// The first string is the source of the check. It comes back in the journal entries and in the
// "source" analytics field, so the expected texts in the tests repeat it word for word.
inline const LocationCheckData kStartup{"application_initialize", LocationCheckType::BY_IP, true};
inline const LocationCheckData kWithdraw{"open_withdraw_screen", LocationCheckType::BY_IP_WITH_GEO, false};

// Positions inside the stand-in's regions.
inline const Sdk::LocationInfo kSanFrancisco{37.77f, -122.42f, 12.0f, 30.0f, 8.0f, 1709251230.75};
// Arizona is blocked in these tests and California is not, so swapping the two positions flips the
// result. The timestamps also pin down the formatting: 1709251230.75 is expected as 00:00:30Z with
// the fraction dropped, and 1709251290 as 00:01:30Z.
inline const Sdk::LocationInfo kPhoenix{33.45f, -112.07f, 331.0f, 25.0f, 6.0f, 1709251290.0};

class LocationFixture : public ::testing::Test {
 protected:
  // The body runs after every member initializer, so the events already exist here. The
  // subscriptions are in place before a test creates the part, and no early screen request can be
  // missed.
  LocationFixture() {
    // An Android phone: the strict check asks for the permission there (elsewhere nothing asks).
    Engine::Application::SetPlatform("android");
    player = backend.NewAccount();
    authData = ProfileTests::SignedIn(player.id, player.token);
    location->SetLastData(kSanFrancisco);
    notAllowed->Subscribe([this](const LocationCheckData& d) { journal.push_back("not allowed: " + d.source); });
    rejected->Subscribe([this](const LocationCheckData& d) { journal.push_back("rejected: " + d.source); });
    // The retry is kept and not called, so a test chooses when the player presses it, even after
    // the part is disposed.
    noInternet->Subscribe([this](const std::function<void()>& retry) {
      journal.push_back("no internet");
      retries.push_back(retry);
    });
  }
  // The part goes first because it was given these same events. It may be null when a test never
  // called CreatePm.
  ~LocationFixture() override {
    if (pm) pm->Dispose();
    for (auto* member : std::initializer_list<::Rx::IDisposable*>{check.get(), notAllowed.get(), rejected.get(),
                                                                   noInternet.get(), requestScreen.get(), close.get()})
      member->Dispose();
  }

  // Kept out of the constructor so that a derived fixture decides when the part starts. The events
  // passed here are the fixture's own objects: tests drive the part by notifying them and watch it
  // by subscribing.
  void CreatePm() {
    pm = LocationPm::Create({
        .locationApiClient = std::make_shared<LocationApiClient>(backend.BaseUrl(), authData),
        .checkLocationWithCallbackEvent = check,
        .locationAccessRequestedFirst = accessRequestedFirst,
        .showLocationRequestScreenEvent = requestScreen,
        .showLocationNotAccessScreenEvent = notAllowed,
        .showLocationRejectedScreenEvent = rejected,
        .showNoInternetConnectionScreenEvent = noInternet,
        .closeLocationScreens = close,
        .keyValueStorage = analytics.storage,
        .analytics = analytics.facade,
    });
  }

  // Each answer is appended, so two checks that are both answered leave two entries, and a check
  // without an answer leaves none.
  void Check(const LocationCheckData& data) {
    check->Notify(data, [this](LocationCheckStatus status) { statuses.push_back(status); });
  }
  // Frames of 50 ms for `seconds` of virtual time, loopback I/O settled after each.
  void Pass(double seconds) {
    // Adding 0.5 rounds to the nearest frame count. 0.3 / 0.05 can come out just under 6 in
    // floating point and would be cut to 5 without it. Zero seconds gives zero frames.
    for (int frame = 0; frame < static_cast<int>(seconds / 0.05 + 0.5); ++frame) {
      env.runtime.StepFrame(0.05);
      env.Settle();
    }
  }
  std::string Field(const std::string& key) const { return analytics.Field("check_location", key); }

  ProfileTests::ProfileTestEnv env;
  TestSupport::BackendFixture backend;
  TestSupport::AppAnalyticsScope analytics;
  Sdk::Installed<Sdk::Platform>::Scope platform;
  Sdk::Installed<Sdk::LocationService>::Scope location;
  TestSupport::BackendCredentials player;
  std::shared_ptr<ProfileTests::AuthProperty> authData;

  std::shared_ptr<CheckLocationWithCallbackEvent> check = std::make_shared<CheckLocationWithCallbackEvent>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> accessRequestedFirst = std::make_shared<::Rx::ReactiveProperty<bool>>();
  std::shared_ptr<LocationPm::RetryEvent> requestScreen = std::make_shared<LocationPm::RetryEvent>();
  std::shared_ptr<LocationPm::ScreenEvent> notAllowed = std::make_shared<LocationPm::ScreenEvent>();
  std::shared_ptr<LocationPm::ScreenEvent> rejected = std::make_shared<LocationPm::ScreenEvent>();
  std::shared_ptr<LocationPm::RetryEvent> noInternet = std::make_shared<LocationPm::RetryEvent>();
  std::shared_ptr<FRx::ReactiveTrigger> close = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<LocationPm> pm;

  std::vector<std::string> journal;
  std::vector<Status> statuses;
  std::vector<std::function<void()>> retries;
};

}  // namespace LocationTests
