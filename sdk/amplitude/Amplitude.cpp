/*
 * Logs each call in calls_ first, and some calls then keep their arguments in a member for a test
 * to read. The log makes its own text copies, so it has to come before the std::move; the other
 * order would log moved-from strings.
 */
#include "sdk/amplitude/Amplitude.h"

namespace Sdk {

void Amplitude::SetLogging(bool enabled) {
  calls_.Record("SetLogging", enabled);
  logging_ = enabled;
}

void Amplitude::UseAdvertisingIdForDeviceId() { calls_.Record("UseAdvertisingIdForDeviceId"); }

void Amplitude::Init(std::string apiKey) {
  calls_.Record("Init", "********");
  apiKey_ = std::move(apiKey);
}

void Amplitude::SetTrackingOptions(std::vector<std::pair<std::string, bool>> options) {
  std::vector<std::string> args;
  // The flag is the disabled state, so ("city", true) becomes "city=true".
  for (const auto& [name, disabled] : options) args.push_back(name + "=" + ToArg(disabled));
  calls_.RecordArgs("SetTrackingOptions", std::move(args));
  // Replaces any earlier options, while events and user properties accumulate.
  trackingOptions_ = std::move(options);
}

void Amplitude::TrackSessionEvents(bool enabled) { calls_.Record("TrackSessionEvents", enabled); }

void Amplitude::DisableCoppaControl() { calls_.Record("DisableCoppaControl"); }

void Amplitude::LogEvent(std::string eventType, std::string propertiesJson) {
  calls_.Record("LogEvent", eventType, propertiesJson);
  events_.push_back({std::move(eventType), std::move(propertiesJson)});
}

void Amplitude::SetUserProperties(std::string propertiesJson) {
  calls_.Record("SetUserProperties", propertiesJson);
  userProperties_.push_back(std::move(propertiesJson));
}

void Amplitude::SetUserId(std::string id) {
  calls_.Record("SetUserId", id);
  userId_ = std::move(id);
}

void Amplitude::UploadEvents() { calls_.Record("UploadEvents"); }

}  // namespace Sdk
