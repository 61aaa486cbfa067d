// The loading spinner: turns its object about Z by rotationSpeed degrees per second of
// scaled time, so it stands still while the game's time scale is 0.
#pragma once

#include "engine/Component.h"

namespace Vornek::Framework {

class LoadingImageRotation : public Engine::Component {
 public:
  float rotationSpeed = 0;  // editor-set, degrees per second

 protected:
  void Update() override;
};

}  // namespace Vornek::Framework
