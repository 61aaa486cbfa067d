/*
 * Tracks the push login, subscription and permission that the app sets, recording its calls.
 * Permission changes all pass through SetPermission, whether they come from a request's answer or
 * directly from a test.
 */
#include "sdk/onesignal/OneSignal.h"

#include <stdexcept>

namespace Sdk {

void OneSignal::Initialize(std::string appId) {
  calls_.Record("Initialize", appId);
  appId_ = std::move(appId);
}

void OneSignal::Login(std::string externalId) {
  calls_.Record("Login", externalId);
  externalId_ = std::move(externalId);
}

void OneSignal::Logout() {
  calls_.Record("Logout");
  externalId_.reset();
}

void OneSignal::RequestPermissionAsync(bool fallbackToSettings, std::function<void(bool)> done) {
  calls_.Record("RequestPermissionAsync", fallbackToSettings);
  // The error is taken out before the throw, so just one request fails; its `done` is never
  // called.
  if (requestError_) {
    std::string error = std::move(*requestError_);
    requestError_.reset();
    throw std::runtime_error(error);
  }
  // Answers are dropped once this stand-in is gone, so `this` is alive when one runs.
  answers_.Respond("RequestPermissionAsync", [this, done = std::move(done)](const Outcome& outcome) {
    // A failure stores false even if permission was granted before. Observers hear of a change
    // before `done` does.
    SetPermission(outcome.succeeded && grantOnRequest_);
    if (done) done(permission_);
  });
}

Engine::ListenerId OneSignal::AddPermissionObserver(std::function<void(bool)> observer) {
  calls_.Record("AddPermissionObserver");
  return permissionObservers_.Add(std::move(observer));
}

void OneSignal::RemovePermissionObserver(Engine::ListenerId id) {
  calls_.Record("RemovePermissionObserver");
  permissionObservers_.Remove(id);
}

void OneSignal::OptIn() {
  calls_.Record("OptIn");
  optedIn_ = true;
}

void OneSignal::OptOut() {
  calls_.Record("OptOut");
  optedIn_ = false;
}

void OneSignal::ClearAllNotifications() {
  calls_.Record("ClearAllNotifications");
  shownNotifications_ = 0;
}

void OneSignal::SetPermission(bool granted) {
  if (granted == permission_) return;
  // Stored before notifying, so an observer that reads Permission() sees the new value.
  permission_ = granted;
  permissionObservers_.Notify(granted);
}

}  // namespace Sdk
