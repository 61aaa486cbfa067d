#pragma once
// Sdk::StatsOverlayManager: stand-in for the frame-rate statistics overlay package's
// manager component. Its object is the overlay: active shows it, inactive hides it. The
// package's graphs are not drawn here.

#include "engine/Component.h"

namespace Sdk {

class StatsOverlayManager : public Engine::Component {};

}  // namespace Sdk
