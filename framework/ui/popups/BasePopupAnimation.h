#pragma once
// The animation of a floating pop-up: Run starts it at a screen position and reports its end
// through onComplete; Kill stops it where it is (onComplete is then never called).

#include <functional>

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Vornek::Framework::UI {

class BasePopupAnimation : public Engine::Component {
 public:
  virtual void Run(Engine::Vector3 screenPosition, std::function<void()> onComplete) = 0;
  virtual void Kill() = 0;
};

}  // namespace Vornek::Framework::UI
