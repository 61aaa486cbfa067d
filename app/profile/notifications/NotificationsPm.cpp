/*
 * Loads the stored push switch and the system permission into two shared properties, then forwards
 * changes to the push service. The properties are set before the subscriptions are made, so the
 * initial load is not written back.
 */
#include "app/profile/notifications/NotificationsPm.h"

#include <utility>

#include "engine/Preferences.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Notifications {

using Framework::Notifications::NotificationsPermission;

// Everything in the Ctx is required, and it is checked before the move, so later code uses the
// members without null checks.
std::shared_ptr<NotificationsPm> NotificationsPm::Create(Ctx ctx) {
  if (!ctx.userId) throw Framework::ArgumentNullException("userId");
  if (!ctx.notificationsDisabled) throw Framework::ArgumentNullException("notificationsDisabled");
  if (!ctx.systemNotificationsDisabled) throw Framework::ArgumentNullException("systemNotificationsDisabled");
  if (!ctx.notificationsService) throw Framework::ArgumentNullException("notificationsService");
  std::shared_ptr<NotificationsPm> pm(new NotificationsPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void NotificationsPm::Start() {
  // With nothing stored the default 0 gives false, so pushes count as on until the player turns
  // them off.
  _ctx.notificationsDisabled->SetValue(Engine::Preferences::GetInt(NOTIFICATIONS_DISABLED, 0) != 0);
  // Any permission but Allowed counts as disabled.
  _ctx.systemNotificationsDisabled->SetValue(_ctx.notificationsService->GetCurrentPushPermission() !=
                                             NotificationsPermission::Allowed);
  AddUnsafe(_ctx.userId->Subscribe([this](const std::string& id) {
    // An empty id is skipped, so signing out leaves the service with the last id it was given.
    if (!id.empty()) _ctx.notificationsService->SetExternalUserId(id);
  }));
  // Only later changes: the value just read is what the service already has.
  AddUnsafe(_ctx.notificationsDisabled->Skip(1)->Subscribe(
      [this](const bool& disabled) { OnNotificationsDisabledChanged(disabled); }));
}

// Turning the switch on (true) stores 1 and calls EnablePush(false, true). The choice is saved
// before the service is called, so it is kept even if that call fails.
void NotificationsPm::OnNotificationsDisabledChanged(bool disabled) {
  Engine::Preferences::SetInt(NOTIFICATIONS_DISABLED, disabled ? 1 : 0);
  Engine::Preferences::Save();
  _ctx.notificationsService->EnablePush(!disabled, true);
}

}  // namespace Vornek::Quintar::Notifications
