#pragma once
// Sdk::LocationService: stand-in for the device's location facility that the engine offers
// the app: start and stop the service, read its status (stopped, initializing, running,
// failed) and its last known position. Every call is recorded. Start() puts the service in
// Initializing and answers through the script under "Start": success (next frame by default)
// makes it Running, a failure makes it Failed, a held answer leaves it Initializing until the
// test releases it (a location that never comes). Stop() makes it Stopped and drops a start
// still on its way. The last known position is the test's to set; it survives Stop().
//   Sdk::Installed<Sdk::LocationService>::Scope location;
//   location->Answers().Script("Start", Sdk::Reply::Hold());
//   location->SetLastData({.latitude = 37.77f, .longitude = -122.42f, .timestamp = 1709251200});
// Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

enum class LocationServiceStatus : int32_t {
  Stopped = 0,
  Initializing = 1,
  Running = 2,
  Failed = 3,
};

std::string_view ToString(LocationServiceStatus status);

// A position fix. Degrees and metres; the time of the fix in Unix seconds.
struct LocationInfo {
  float latitude = 0;
  float longitude = 0;
  float altitude = 0;
  float horizontalAccuracy = 0;
  float verticalAccuracy = 0;
  double timestamp = 0;

  friend bool operator==(const LocationInfo&, const LocationInfo&) = default;
};

class LocationService {
 public:
  static LocationService& Current() { return Installed<LocationService>::Get(); }

  // ---- app side ----------------------------------------------------------------------
  LocationServiceStatus Status() const { return status_; }
  const LocationInfo& LastData() const { return lastData_; }
  // Recorded as "Start"; a service already running or starting is left as it is.
  void Start();
  // Recorded as "Stop".
  void Stop();

  // ---- test side ---------------------------------------------------------------------
  void SetLastData(const LocationInfo& data) { lastData_ = data; }
  // The device changes the service on its own (the player turns location off).
  void SetStatus(LocationServiceStatus status);

  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  LocationServiceStatus status_ = LocationServiceStatus::Stopped;
  // A fix in San Francisco, a place the backend stand-in allows.
  LocationInfo lastData_{37.7749f, -122.4194f, 16.0f, 65.0f, 10.0f, 1709251200.0};
  // Counts starts, so an answer to an earlier one (stopped since) changes nothing.
  uint64_t startGeneration_ = 0;
  CallRecorder calls_;
  // Last member: posted answers die with it before the state they touch.
  ScriptedAnswer answers_;
};

}  // namespace Sdk
