#pragma once
// Sdk::Amplitude: stand-in for the Amplitude client's shared instance. Event and user
// properties cross into the SDK as JSON object text, as its bridge passes them. The app
// reaches it through Amplitude::Current(); a test installs its own
// (Sdk::Installed<Amplitude>::Scope) and reads the start-up options and what was logged.
// Main thread only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"

namespace Sdk {

struct AmplitudeEvent {
  std::string eventType;
  std::string propertiesJson;
  bool operator==(const AmplitudeEvent&) const = default;
};

class Amplitude {
 public:
  static Amplitude& Current() { return Installed<Amplitude>::Get(); }

  void SetLogging(bool enabled);
  void UseAdvertisingIdForDeviceId();
  // The key is recorded masked: it is a credential.
  void Init(std::string apiKey);
  // Option name -> disabled, in the given order.
  void SetTrackingOptions(std::vector<std::pair<std::string, bool>> options);
  void TrackSessionEvents(bool enabled);
  void DisableCoppaControl();

  void LogEvent(std::string eventType, std::string propertiesJson);
  void SetUserProperties(std::string propertiesJson);
  void SetUserId(std::string id);
  void UploadEvents();

  // Test side.
  const std::optional<std::string>& ApiKey() const { return apiKey_; }
  bool Initialized() const { return apiKey_.has_value(); }
  std::optional<bool> Logging() const { return logging_; }
  const std::vector<std::pair<std::string, bool>>& TrackingOptions() const { return trackingOptions_; }
  const std::vector<AmplitudeEvent>& LoggedEvents() const { return events_; }
  // Every SetUserProperties payload, in order.
  const std::vector<std::string>& UserProperties() const { return userProperties_; }
  const std::optional<std::string>& UserId() const { return userId_; }
  const CallRecorder& Calls() const { return calls_; }

 private:
  CallRecorder calls_;
  std::optional<std::string> apiKey_;
  std::optional<bool> logging_;
  std::vector<std::pair<std::string, bool>> trackingOptions_;
  std::vector<AmplitudeEvent> events_;
  std::vector<std::string> userProperties_;
  std::optional<std::string> userId_;
};

}  // namespace Sdk
