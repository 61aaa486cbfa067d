// Keeps the player's push switch in line with the push service: reads the device-wide switch
// "NOTIFICATIONS_DISABLED" and the system permission at construction, ties the device to each
// signed-in player's id, and on every later change of the switch stores it and opts the push
// subscription in (switch off) or out, clearing the shown pushes (switch on). Built by the
// gaming state once the profile is loaded.
//
//   auto push = NotificationsPm::Create({userId, notificationsDisabled, systemNotificationsDisabled, service});
//   notificationsDisabled->SetValue(true);      // stored as 1, opted out, shade cleared
#pragma once

#include <memory>
#include <string>

#include "framework/core/BaseDisposable.h"
#include "framework/notifications/NotificationsService.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Notifications {

class NotificationsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    // The signed-in player's id; empty while nobody is signed in.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> userId;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> systemNotificationsDisabled;
    std::shared_ptr<Framework::Notifications::NotificationsService> notificationsService;
  };

  // Device-wide engine preference: 1 when the player turned pushes off.
  static constexpr const char* NOTIFICATIONS_DISABLED = "NOTIFICATIONS_DISABLED";

  // Throws ArgumentNullException for a missing member.
  static std::shared_ptr<NotificationsPm> Create(Ctx ctx);

 private:
  explicit NotificationsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnNotificationsDisabledChanged(bool disabled);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Notifications
