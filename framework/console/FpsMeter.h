// FpsMeter: a text frame-rate counter. It survives scene changes; once a second of real
// time it writes the mean rate of the frames since the last write ("{0:F1}") into fpsText.
// A second without counted frames (the meter's object inactive, or frames of no duration)
// leaves the text as it is rather than showing a rate it cannot know.
#pragma once

#include "engine/Component.h"
#include "engine/Timers.h"
#include "engine/ui/Text.h"

namespace Vornek::Framework::Utilities {

class FpsMeter final : public Engine::Component {
 public:
  Engine::ComponentHandle<Engine::UI::Text> fpsText;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;

 private:
  void Tick();

  int _frameCount = 0;
  float _elapsedTime = 0;
  Engine::TimerId _timer = 0;
};

}  // namespace Vornek::Framework::Utilities
