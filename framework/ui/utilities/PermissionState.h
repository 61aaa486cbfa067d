#pragma once
// The player's answer to a permission request.

#include <cstdint>

namespace Vornek::Framework::Utilities {

enum class PermissionState : int32_t {
  Granted = 0,
  Denied = 1,
  DeniedAndDontAskAgain = 2,
};

}  // namespace Vornek::Framework::Utilities
