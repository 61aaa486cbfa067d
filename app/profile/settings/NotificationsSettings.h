// The push service's build setting: the app's OneSignal application id.
#pragma once

#include <string>

namespace Vornek::Quintar {

struct NotificationsSettings {
  std::string oneSignalAppId;  // 8-4-4-4-12 hexadecimal digits
};

}  // namespace Vornek::Quintar
