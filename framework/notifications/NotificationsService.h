// NotificationsService: the thin layer over the OneSignal push SDK. Creating it
// initialises the SDK with the app's OneSignal application id (a build setting, in the
// Ctx) and registers for permission changes; it ties the device to the player's id, asks
// the system for push permission, opts the push subscription in or out, clears the shown
// notifications and reports the permission. Main thread only.
//
//   auto push = NotificationsService::Create({settings.oneSignalAppId});
//   NotificationsPermission permission = co_await push->RequestPermissionAsync();
#pragma once

#include <memory>
#include <string>

#include "engine/CallbackList.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Task.h"
#include "framework/notifications/NotificationsPermission.h"

namespace Vornek::Framework::Notifications {

class NotificationsService final : public BaseDisposable {
 public:
  struct Ctx {
    // The app's OneSignal application id (8-4-4-4-12 hexadecimal digits).
    std::string oneSignalAppKey;
  };

  static std::shared_ptr<NotificationsService> Create(Ctx ctx);

  void SetExternalUserId(const std::string& externalUserId);
  void RevokeExternalUserId();
  // Resumes on the main thread; Allowed when the SDK then reports the permission granted.
  // Faults when the SDK cannot ask.
  Async::Task<NotificationsPermission> RequestPermissionAsync();
  // Opts in; or opts out and, with isClearShade, clears the shown notifications.
  void EnablePush(bool isEnabled, bool isClearShade);
  void ClearAllPushes();
  // Never NotDetermined.
  NotificationsPermission GetCurrentPushPermission() const;

 protected:
  void OnDispose() override;

 private:
  explicit NotificationsService(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  Ctx _ctx;
  Engine::ListenerId _permissionObserver = 0;
};

}  // namespace Vornek::Framework::Notifications
