/*
 * Leads three optional triggers to one push permission request. PromptAsync asks and records the
 * answer; PromptThen wraps it so that a failure is logged and the caller's continuation still
 * runs. Two device preferences keep the system prompt from the menu and the app's own screen from
 * being offered again.
 */
#include "app/profile/notifications/NotificationsRequestPm.h"

#include <exception>
#include <utility>

#include "engine/Preferences.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Notifications {

namespace Preferences = Engine::Preferences;
using Framework::Async::Task;

// Only the three flags and the service are required; the events and analytics may be null and are
// tested where they are used.
std::shared_ptr<NotificationsRequestPm> NotificationsRequestPm::Create(Ctx ctx) {
  if (!ctx.notificationsSystemPromptShown) throw Framework::ArgumentNullException("notificationsSystemPromptShown");
  if (!ctx.notificationsDisabled) throw Framework::ArgumentNullException("notificationsDisabled");
  if (!ctx.systemNotificationsDisabled) throw Framework::ArgumentNullException("systemNotificationsDisabled");
  if (!ctx.notificationsService) throw Framework::ArgumentNullException("notificationsService");
  std::shared_ptr<NotificationsRequestPm> pm(new NotificationsRequestPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void NotificationsRequestPm::Start() {
  _ctx.notificationsSystemPromptShown->SetValue(Preferences::GetInt(SYSTEM_PUSH_SHOWN, 0) != 0);
  if (_ctx.promptUserForPushNotifications)
    AddUnsafe(_ctx.promptUserForPushNotifications->Subscribe(
        [this](const std::string& source, const std::function<void(bool)>& callback) {
          std::weak_ptr<NotificationsRequestPm> weak = Self();
          PromptThen(Self(), source, [weak, callback] {
            auto self = weak.lock();
            // Reads the flag after the prompt has ended. If the request failed, this is the value
            // from before it.
            if (self && callback) callback(self->_ctx.notificationsDisabled->Value());
          });
        }));
  if (_ctx.showSystemNotificationPopUp)
    AddUnsafe(_ctx.showSystemNotificationPopUp->Subscribe([this] {
      // Only this trigger looks at the flag; prompts from a screen or from the app's own pop-up go
      // ahead regardless.
      if (!_ctx.notificationsSystemPromptShown->Value()) PromptThen(Self(), "menu", {});
    }));
  if (_ctx.tryShowNotificationsRequiredScreen)
    AddUnsafe(_ctx.tryShowNotificationsRequiredScreen->Subscribe(
        [this](const std::function<void()>& callback) { OnTryShowNotificationsRequiredScreen(callback); }));
}

Task<NotificationsRequestPm::Permission> NotificationsRequestPm::PromptAsync(
    std::shared_ptr<NotificationsRequestPm> self, std::string source) {
  // All changes come after the co_await below, so a request that throws leaves flags, report and
  // preference untouched.
  auto request = self->KeepOperation(self->_ctx.notificationsService->RequestPermissionAsync());
  const Permission permission = co_await request;
  const bool disabled = permission != Permission::Allowed;
  self->_ctx.notificationsDisabled->SetValue(disabled);
  self->_ctx.systemNotificationsDisabled->SetValue(disabled);
  if (self->_ctx.analytics) self->_ctx.analytics->NotificationRequest(source, disabled ? "reject" : "allow");
  // Stored for a rejection too, since the flag records that the prompt was answered. The
  // preference is saved before the property changes, so subscribers to the property find it
  // already stored.
  Preferences::SetInt(SYSTEM_PUSH_SHOWN, 1);
  Preferences::Save();
  self->_ctx.notificationsSystemPromptShown->SetValue(true);
  co_return permission;
}

Task<void> NotificationsRequestPm::PromptThen(std::shared_ptr<NotificationsRequestPm> self, std::string source,
                                              std::function<void()> then) {
  try {
    auto prompt = PromptAsync(self, std::move(source));
    co_await prompt;
  } catch (...) {
    ::Debug::LogError("NotificationsRequestPm: the push permission request failed: " +
                      ::Debug::ExceptionText(std::current_exception()));
  }
  // Outside the try, so an error thrown by the continuation is not logged as a failed permission
  // request.
  if (then) then();
}

// The callback runs at once on the three early exits; otherwise it waits for the player's answer
// on the request screen.
void NotificationsRequestPm::OnTryShowNotificationsRequiredScreen(std::function<void()> callback) {
  if (Preferences::GetInt(REQUEST_SHOWN, 0) == 1) {
    if (callback) callback();
    return;
  }
  // Leaves REQUEST_SHOWN unset, so if the permission is no longer Denied on a later call, the
  // screen can still appear.
  if (_ctx.notificationsService->GetCurrentPushPermission() == Permission::Denied) {
    if (callback) callback();
    return;
  }
  // Saved before the screen is raised, so closing the app while it is open does not bring it back
  // at the next start.
  Preferences::SetInt(REQUEST_SHOWN, 1);
  Preferences::Save();
  if (!_ctx.showNotificationsRequestScreenEvent) {
    if (callback) callback();
    return;
  }
  std::weak_ptr<NotificationsRequestPm> weak = Self();
  _ctx.showNotificationsRequestScreenEvent->Notify([weak, callback](bool allowed) {
    auto self = weak.lock();
    // Once the Pm is disposed, an answer from the screen changes nothing and the callback is not
    // called.
    if (!self || self->IsDisposed()) return;
    if (allowed) {
      PromptThen(self, "pop_up", callback);
      return;
    }
    // A refusal on the app's own screen does not ask the system, so systemNotificationsDisabled
    // and SYSTEM_PUSH_SHOWN stay as they were and the menu prompt can still be offered.
    self->_ctx.notificationsDisabled->SetValue(true);
    if (callback) callback();
  });
}

}  // namespace Vornek::Quintar::Notifications
