#pragma once
// Sdk::OneSignal: stand-in for the OneSignal push SDK. The app initialises it with its
// application id, logs the device in under the player's id, asks for push permission,
// opts the push subscription in or out and clears the shown notifications. A test installs
// its own (Sdk::Installed<OneSignal>::Scope), sets the device's permission, scripts the
// permission request (Answers(), "RequestPermissionAsync": a success grants what
// SetPermissionOnRequest says, true by default; a failure denies; FailNextRequest makes the
// next request throw, as the SDK does when it cannot ask at all), puts notifications on the
// shade and reads the rest. Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/CallbackList.h"
#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

class OneSignal {
 public:
  static OneSignal& Current() { return Installed<OneSignal>::Get(); }

  void Initialize(std::string appId);
  void Login(std::string externalId);
  void Logout();

  // Shows the system prompt (or, with fallbackToSettings, the settings page when the prompt
  // can no longer be shown); answers whether permission is granted.
  void RequestPermissionAsync(bool fallbackToSettings, std::function<void(bool granted)> done);
  bool Permission() const { return permission_; }
  Engine::ListenerId AddPermissionObserver(std::function<void(bool granted)> observer);
  void RemovePermissionObserver(Engine::ListenerId id);

  void OptIn();
  void OptOut();
  void ClearAllNotifications();

  // Test side.
  const std::optional<std::string>& AppId() const { return appId_; }
  // The logged-in external id; nullopt when logged out or never logged in.
  const std::optional<std::string>& ExternalId() const { return externalId_; }
  // nullopt until the app opted in or out.
  std::optional<bool> OptedIn() const { return optedIn_; }
  // Raises the permission observers when it changes.
  void SetPermission(bool granted);
  void SetPermissionOnRequest(bool granted) { grantOnRequest_ = granted; }
  // The next RequestPermissionAsync throws std::runtime_error(error) and never answers.
  void FailNextRequest(std::string error) { requestError_ = std::move(error); }
  void ShowNotification() { ++shownNotifications_; }
  size_t ShownNotificationCount() const { return shownNotifications_; }
  size_t PermissionObserverCount() const { return permissionObservers_.Count(); }

  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  CallRecorder calls_;
  ScriptedAnswer answers_;
  std::optional<std::string> appId_;
  std::optional<std::string> externalId_;
  std::optional<bool> optedIn_;
  bool permission_ = false;
  bool grantOnRequest_ = true;
  std::optional<std::string> requestError_;
  size_t shownNotifications_ = 0;
  Engine::CallbackList<bool> permissionObservers_{"push permission observer"};
};

}  // namespace Sdk
