// A request to the vibration player, raised on the session's haptic event. 0 to 8 are the
// haptics package's presets of the same names and order; NONE plays nothing.
#pragma once

#include <cstdint>

namespace Vornek::Quintar::Haptics {

enum class HapticTypes : int32_t {
  SELECTION = 0,
  SUCCESS = 1,
  WARNING = 2,
  FAILURE = 3,
  LIGHT_IMPACT = 4,
  MEDIUM_IMPACT = 5,
  HEAVY_IMPACT = 6,
  RIGID_IMPACT = 7,
  SOFT_IMPACT = 8,
  NONE = 9,
};

}  // namespace Vornek::Quintar::Haptics
