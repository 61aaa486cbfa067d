#include "framework/notifications/NotificationsService.h"

#include "sdk/onesignal/OneSignal.h"

namespace Vornek::Framework::Notifications {

std::shared_ptr<NotificationsService> NotificationsService::Create(Ctx ctx) {
  auto service = std::shared_ptr<NotificationsService>(new NotificationsService(std::move(ctx)));
  service->Start();
  return service;
}

void NotificationsService::Start() {
  auto& oneSignal = Sdk::OneSignal::Current();
  oneSignal.Initialize(_ctx.oneSignalAppKey);
  // Registered for the SDK's sake; a permission change needs nothing from the service.
  _permissionObserver = oneSignal.AddPermissionObserver([](bool) {});
}

void NotificationsService::OnDispose() {
  Sdk::OneSignal::Current().RemovePermissionObserver(_permissionObserver);
}

void NotificationsService::SetExternalUserId(const std::string& externalUserId) {
  Sdk::OneSignal::Current().Login(externalUserId);
}

void NotificationsService::RevokeExternalUserId() { Sdk::OneSignal::Current().Logout(); }

Async::Task<NotificationsPermission> NotificationsService::RequestPermissionAsync() {
  auto request = std::make_shared<Async::TaskCompletionSource<NotificationsPermission>>();
  auto task = request->GetTask();
  // Falls back to the settings page once the system prompt can no longer be shown.
  try {
    Sdk::OneSignal::Current().RequestPermissionAsync(true, [request](bool granted) {
      request->TrySetResult(granted ? NotificationsPermission::Allowed : NotificationsPermission::Denied);
    });
  } catch (...) {
    // The SDK could not ask at all: the task faults instead of throwing into the caller.
    request->TrySetException(std::current_exception());
  }
  return task;
}

void NotificationsService::EnablePush(bool isEnabled, bool isClearShade) {
  auto& oneSignal = Sdk::OneSignal::Current();
  if (isEnabled) {
    oneSignal.OptIn();
    return;
  }
  oneSignal.OptOut();
  if (isClearShade) oneSignal.ClearAllNotifications();
}

void NotificationsService::ClearAllPushes() { Sdk::OneSignal::Current().ClearAllNotifications(); }

NotificationsPermission NotificationsService::GetCurrentPushPermission() const {
  return Sdk::OneSignal::Current().Permission() ? NotificationsPermission::Allowed : NotificationsPermission::Denied;
}

}  // namespace Vornek::Framework::Notifications
