// A button that presses itself: whenever it becomes active its progress image fills from 0
// to 1 over autoClickTime, then the button's click runs. Switched off before the fill ends,
// it clicks nothing and starts over when it is active again.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vornek::Quintar::UI {

class AutoClickButton : public Engine::Component {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> button;
  Engine::ComponentHandle<Engine::UI::Image> imageProgress;
  float autoClickTime = 3;

 protected:
  // The engine has no enable hook: a frame without an update means it was switched off.
  void Update() override;
  void OnDestroyed() override { sequence.Kill(); }

 private:
  void Restart();

  Engine::Tween::Sequence sequence;
  uint64_t _lastUpdateFrame = 0;
};

}  // namespace Vornek::Quintar::UI
