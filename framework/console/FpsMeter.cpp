#include "framework/console/FpsMeter.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/text/Formatter.h"

namespace Vornek::Framework::Utilities {

void FpsMeter::OnCreated() {
  gameObject().Root()->DontDestroyOnLoad();  // only a root can survive, and with it the meter
  Engine::ComponentHandle<FpsMeter> self(this);
  _timer = Engine::Timers::Start(Engine::TimeKind::Real, 1, 1, [self] {
    if (auto* meter = self.Get()) meter->Tick();
  });
}

void FpsMeter::Update() {
  ++_frameCount;
  _elapsedTime += static_cast<float>(Engine::Time::UnscaledDeltaTime());
}

void FpsMeter::OnDestroyed() { Engine::Timers::Stop(_timer); }

void FpsMeter::Tick() {
  // No frames (or no time) to average: 1 / (0 / 0) would show "NaN".
  if (_frameCount == 0 || _elapsedTime <= 0) return;
  const double fps = 1.0 / (static_cast<double>(_elapsedTime) / _frameCount);
  if (auto* text = fpsText.Get()) text->SetText(Text::Formatter::Format("{0:F1}", fps));
  _frameCount = 0;
  _elapsedTime = 0;
}

}  // namespace Vornek::Framework::Utilities
