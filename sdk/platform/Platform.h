#pragma once
// Sdk::Platform: stand-in for the device services the app reaches through the engine's
// platform bridge: the Android activity (package name, starting intents), opening URLs, and
// runtime permissions (check, and the system dialog that asks the player). Every call is
// recorded; a permission request answers as scripted (next frame by default) with the
// player's choice that a test sets per permission (Granted unless told otherwise).
//   Sdk::Installed<Sdk::Platform>::Scope platform;
//   platform->SetPermissionAnswer(kFine, Sdk::PermissionAnswer::Denied);
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

// What the player chose in the permission dialog.
enum class PermissionAnswer : int32_t {
  Granted = 0,
  Denied = 1,
  DeniedAndDontAskAgain = 2,
};

std::string_view ToString(PermissionAnswer answer);

// The dialog's callbacks, each given the permission's name. A missing one is skipped.
struct PermissionCallbacks {
  std::function<void(const std::string& permission)> permissionGranted;
  std::function<void(const std::string& permission)> permissionDenied;
  std::function<void(const std::string& permission)> permissionDeniedAndDontAskAgain;
};

// An Android intent as the app fills it before starting an activity.
struct AndroidIntent {
  std::string action;
  std::string data;  // the URI's text ("package:com.vornek.quintar")
  std::vector<std::string> categories;
  int32_t flags = 0;

  friend bool operator==(const AndroidIntent&, const AndroidIntent&) = default;
};

class Platform {
 public:
  static constexpr std::string_view ANDROID_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
  static constexpr std::string_view ANDROID_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
  // The iPhone's location-while-in-use authorisation, under the name this stand-in gives it.
  static constexpr std::string_view IOS_LOCATION_WHEN_IN_USE = "ios.location.when_in_use";

  static Platform& Current() { return Installed<Platform>::Get(); }

  // ---- app side ----------------------------------------------------------------------
  // The running activity's package name.
  const std::string& PackageName() const { return packageName_; }
  // Recorded as "StartActivity" with action, data, categories and flags.
  void StartActivity(AndroidIntent intent);
  // Recorded as "OpenURL".
  void OpenURL(std::string url);
  // Recorded as "HasUserAuthorizedPermission".
  bool HasUserAuthorizedPermission(std::string_view permission);
  // Recorded as "RequestUserPermission"; answered through Answers() under that name with
  // the permission's scripted choice. A scripted failure reports Denied (no dialog shown).
  // Granting the fine location also grants the coarse one, as Android grants the group.
  void RequestUserPermission(std::string permission, PermissionCallbacks callbacks);

  // ---- test side ---------------------------------------------------------------------
  void SetPackageName(std::string name) { packageName_ = std::move(name); }
  void SetAuthorized(std::string_view permission, bool authorized);
  // The player's choice the next time (and every time after) this permission is asked.
  void SetPermissionAnswer(std::string_view permission, PermissionAnswer answer);

  const std::vector<AndroidIntent>& StartedActivities() const { return startedActivities_; }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  void Authorize(std::string_view permission);

  std::string packageName_ = "com.vornek.quintar";
  std::set<std::string, std::less<>> authorized_;
  std::map<std::string, PermissionAnswer, std::less<>> choices_;
  std::vector<AndroidIntent> startedActivities_;
  std::vector<std::string> openedUrls_;
  CallRecorder calls_;
  // Last member: posted answers die with it before the state they touch.
  ScriptedAnswer answers_;
};

}  // namespace Sdk
