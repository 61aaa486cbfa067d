/*
 * Stores the settings, events and user data it is given and records the calls that set them, so
 * that both can be read back. Setters take effect at once; only the dependency check waits for an
 * answer from answers_. Parameters are turned into text for the call record, while the stored
 * events keep their typed values.
 */
#include "sdk/firebase/Firebase.h"

#include <memory>

namespace Sdk {
namespace {

std::string ParameterText(const FirebaseParameter& parameter) {
  return std::visit(
      [&](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          // Only strings are quoted, so a string 5 is recorded as score="5" and can be told from a
          // number.
          return parameter.name + "=\"" + v + "\"";
        } else {
          return parameter.name + "=" + ToArg(v);
        }
      },
      parameter.value);
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value cast from outside the enumerators.
  return "Unknown";
}

void Firebase::CheckAndFixDependenciesAsync(std::function<void(Sdk::DependencyStatus)> done) {
  calls_.Record("CheckAndFixDependenciesAsync");
  // The status is read when the answer arrives, so a test may set it after the call.
  answers_.Respond("CheckAndFixDependenciesAsync", [this, done = std::move(done)](const Outcome& outcome) {
    // The callback receives just a status; the error text of a scripted failure is not passed on.
    if (done) done(outcome.succeeded ? dependencyStatus_ : Sdk::DependencyStatus::UnavailableOther);
  });
}

std::string Firebase::DefaultInstance() {
  calls_.Record("DefaultInstance");
  return "[DEFAULT]";
}

void Firebase::SetCrashlyticsReportUncaughtExceptionsAsFatal(bool fatal) {
  calls_.Record("SetCrashlyticsReportUncaughtExceptionsAsFatal", fatal);
  // Until the first call the optional stays empty, which tells "never set" from false.
  fatal_ = fatal;
}

void Firebase::SetAnalyticsCollectionEnabled(bool enabled) {
  calls_.Record("SetAnalyticsCollectionEnabled", enabled);
  collectionEnabled_ = enabled;
}

void Firebase::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
  // The cast gives the recorded count one fixed type, whatever integer type the platform uses for
  // milliseconds.
  calls_.Record("SetSessionTimeoutDuration", static_cast<int64_t>(timeout.count()));
  sessionTimeout_ = timeout;
}

void Firebase::LogEvent(std::string name, std::vector<FirebaseParameter> parameters) {
  // The name is copied here because the stored event takes the original by move below.
  std::vector<std::string> args{name};
  for (const auto& parameter : parameters) args.push_back(ParameterText(parameter));
  calls_.RecordArgs("LogEvent", std::move(args));
  events_.push_back({std::move(name), std::move(parameters)});
}

void Firebase::SetUserProperty(std::string name, std::string value) {
  calls_.Record("SetUserProperty", name, value);
  // A linear search over a vector keeps first-set order: setting a, b and then a again leaves a in
  // front with its new value.
  for (auto& [key, current] : userProperties_) {
    if (key == name) {
      current = std::move(value);
      return;
    }
  }
  userProperties_.emplace_back(std::move(name), std::move(value));
}

void Firebase::SetUserId(std::string id) {
  calls_.Record("SetUserId", id);
  userId_ = std::move(id);
}

}  // namespace Sdk
