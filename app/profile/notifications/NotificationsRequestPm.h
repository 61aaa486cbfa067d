// Asks for push permission. A screen's prompt (`promptUserForPushNotifications`, with its
// source) asks the push service, sets both push flags from the answer, reports
// "notification_request" with "allow" or "reject", stores the device flag "SYSTEM_PUSH_SHOWN"
// and answers the screen's callback with the new `notificationsDisabled`. The result screen's
// `showSystemNotificationPopUp` offers the system prompt once ("menu"); the request screen path
// (`tryShowNotificationsRequiredScreen`) shows the app's own screen first, once per device
// ("REQUEST_SHOWN"). A request that fails changes nothing but still answers the callback.
// Built by the gaming state.
//
//   auto request = NotificationsRequestPm::Create({...});
//   promptUserForPushNotifications->Notify("profile_settings", [](bool disabled) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/notifications/NotificationsService.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Notifications {

class NotificationsRequestPm : public Framework::BaseDisposable {
 public:
  using Permission = Framework::Notifications::NotificationsPermission;

  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> showSystemNotificationPopUp;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::function<void()>>> tryShowNotificationsRequiredScreen;
    // Shows the app's request screen; its callback tells whether the player allowed.
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void(bool)>>> showNotificationsRequestScreenEvent;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsSystemPromptShown;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> systemNotificationsDisabled;
    // (source, callback of the resulting notificationsDisabled)
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::string, std::function<void(bool)>>>
        promptUserForPushNotifications;
    std::shared_ptr<Framework::Notifications::NotificationsService> notificationsService;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  // Device-wide engine preferences (1 when shown).
  static constexpr const char* REQUEST_SHOWN = "REQUEST_SHOWN";
  static constexpr const char* SYSTEM_PUSH_SHOWN = "SYSTEM_PUSH_SHOWN";

  // Throws ArgumentNullException for a missing flag or service.
  static std::shared_ptr<NotificationsRequestPm> Create(Ctx ctx);

 private:
  explicit NotificationsRequestPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  std::shared_ptr<NotificationsRequestPm> Self() {
    return std::static_pointer_cast<NotificationsRequestPm>(shared_from_this());
  }
  void OnTryShowNotificationsRequiredScreen(std::function<void()> callback);

  // Asks the service; the answer's flags are set and reported. Faults when the request fails,
  // with nothing changed.
  static Framework::Async::Task<Permission> PromptAsync(std::shared_ptr<NotificationsRequestPm> self,
                                                        std::string source);
  // Runs the prompt, then the callback whatever the outcome (a failure is logged).
  static Framework::Async::Task<void> PromptThen(std::shared_ptr<NotificationsRequestPm> self, std::string source,
                                                 std::function<void()> then);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Notifications
