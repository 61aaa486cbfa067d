#pragma once
// Sdk::Firebase: stand-in for the Firebase app, its dependency check, Analytics and
// Crashlytics. The app reaches it through Firebase::Current(); a test installs its own
// (Sdk::Installed<Firebase>::Scope), scripts the dependency check (Answers()) and reads
// the events, user properties and settings it was given. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

// The dependency check's outcome, in the vendor's order.
enum class DependencyStatus : int32_t {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string_view ToString(DependencyStatus status);

// One event parameter: Analytics keeps integers, floating-point values and strings apart.
struct FirebaseParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
  bool operator==(const FirebaseParameter&) const = default;
};

struct FirebaseEvent {
  std::string name;
  std::vector<FirebaseParameter> parameters;
  bool operator==(const FirebaseEvent&) const = default;
};

class Firebase {
 public:
  static Firebase& Current() { return Installed<Firebase>::Get(); }

  // Answers through Answers() ("CheckAndFixDependenciesAsync"): a success reports
  // DependencyStatus() (Available unless set), a scripted failure UnavailableOther.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // The default app; recorded. Returns its name.
  std::string DefaultInstance();

  void SetCrashlyticsReportUncaughtExceptionsAsFatal(bool fatal);
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);

  void LogEvent(std::string name, std::vector<FirebaseParameter> parameters);
  void SetUserProperty(std::string name, std::string value);
  void SetUserId(std::string id);

  // Test side.
  void SetDependencyStatus(Sdk::DependencyStatus status) { dependencyStatus_ = status; }
  Sdk::DependencyStatus DependencyStatus() const { return dependencyStatus_; }
  const std::vector<FirebaseEvent>& LoggedEvents() const { return events_; }
  // Last value per name, in first-set order.
  const std::vector<std::pair<std::string, std::string>>& UserProperties() const { return userProperties_; }
  const std::optional<std::string>& UserId() const { return userId_; }
  std::optional<bool> ReportUncaughtExceptionsAsFatal() const { return fatal_; }
  std::optional<bool> AnalyticsCollectionEnabled() const { return collectionEnabled_; }
  std::optional<std::chrono::milliseconds> SessionTimeoutDuration() const { return sessionTimeout_; }

  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  CallRecorder calls_;
  ScriptedAnswer answers_;
  Sdk::DependencyStatus dependencyStatus_ = Sdk::DependencyStatus::Available;
  std::vector<FirebaseEvent> events_;
  std::vector<std::pair<std::string, std::string>> userProperties_;
  std::optional<std::string> userId_;
  std::optional<bool> fatal_;
  std::optional<bool> collectionEnabled_;
  std::optional<std::chrono::milliseconds> sessionTimeout_;
};

}  // namespace Sdk
