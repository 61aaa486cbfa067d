#pragma once
// What one floating text pop-up shows and where: a position in screen pixels relative to the
// pop-up root, and the message.

#include <string>

#include "engine/geometry/Geometry.h"

namespace Vornek::Framework::UI {

struct PopupSettings {
  Engine::Vector2 screenPosition;
  std::string message;

  friend bool operator==(const PopupSettings&, const PopupSettings&) = default;
};

}  // namespace Vornek::Framework::UI
