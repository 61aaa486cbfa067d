/*
 * Models the location service as a status that a scripted answer moves on from Initializing.
 * Start, Stop and SetStatus share startGeneration_, which tells a current answer from an outdated
 * one.
 */
#include "sdk/location/LocationService.h"

namespace Sdk {

std::string_view ToString(LocationServiceStatus status) {
  switch (status) {
    case LocationServiceStatus::Stopped: return "Stopped";
    case LocationServiceStatus::Initializing: return "Initializing";
    case LocationServiceStatus::Running: return "Running";
    case LocationServiceStatus::Failed: return "Failed";
  }
  return "Unknown";
}

void LocationService::Start() {
  calls_.Record("Start");
  // Returning before the counter is raised keeps a start already under way valid.
  if (status_ == LocationServiceStatus::Running || status_ == LocationServiceStatus::Initializing) return;
  status_ = LocationServiceStatus::Initializing;
  const uint64_t generation = ++startGeneration_;
  // `this` is safe here: the script drops its answers once this stand-in is gone.
  answers_.Respond("Start", [this, generation](const Outcome& outcome) {
    // Start, Stop, Start takes the counter to 3, so the first answer, holding 1, is ignored.
    if (generation != startGeneration_ || status_ != LocationServiceStatus::Initializing) return;
    status_ = outcome.succeeded ? LocationServiceStatus::Running : LocationServiceStatus::Failed;
  });
}

void LocationService::Stop() {
  calls_.Record("Stop");
  ++startGeneration_;
  status_ = LocationServiceStatus::Stopped;
}

void LocationService::SetStatus(LocationServiceStatus status) {
  // Makes a pending answer outdated, so it cannot overwrite the status set here.
  ++startGeneration_;
  status_ = status;
}

}  // namespace Sdk
