/*
 * Update detects a gap in the frame numbers and calls Restart, which replaces the running sequence
 * with a new one: fill, then click. The sequence is not driven by Update, so its callback checks
 * the component again before clicking.
 */
#include "app/ui/menu/AutoClickButton.h"

#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Vornek::Quintar::UI {

void AutoClickButton::Update() {
  uint64_t frame = Engine::Time::FrameCount();
  // Last updated in frame 10, an update in frame 11 lets the fill go on, while one in frame 15
  // restarts it. 0 stands for no update yet.
  bool resumed = _lastUpdateFrame == 0 || frame != _lastUpdateFrame + 1;
  _lastUpdateFrame = frame;
  if (resumed) Restart();
}

void AutoClickButton::Restart() {
  sequence.Kill();
  auto* image = imageProgress.Get();
  if (image) image->SetFillAmount(0);
  sequence = Engine::Tween::NewSequence();
  if (image)
    sequence.Append(Engine::Tween::FillAmount(*image, 1, autoClickTime).SetEase(Engine::Tween::Ease::Linear));
  else
    sequence.AppendInterval(autoClickTime);
  // A handle instead of this, so the callback can find out that the component is gone.
  Engine::ComponentHandle<AutoClickButton> self = this;
  sequence.AppendCallback([self] {
    auto* view = self.Get();
    // Not updated this frame: switched off meanwhile; the fill starts over when it is back.
    if (!view || !view->IsActiveAndEnabled() || view->_lastUpdateFrame != Engine::Time::FrameCount()) return;
    if (auto* target = view->button.Get()) target->Click();
  });
  sequence.SetTarget(this);
}

}  // namespace Vornek::Quintar::UI
