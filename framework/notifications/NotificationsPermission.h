// The push permission as the app tracks it. The service reports only Denied or Allowed;
// NotDetermined is the app's own "never asked".
#pragma once

#include <cstdint>

namespace Vornek::Framework::Notifications {

enum class NotificationsPermission : int32_t {
  NotDetermined = 0,
  Denied = 1,
  Allowed = 2,
};

}  // namespace Vornek::Framework::Notifications
