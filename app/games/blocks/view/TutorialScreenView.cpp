/*
 * Shows a screen some time after an event and runs the caller's action when its button is clicked.
 * SetCtx hides the object, fills the timer labels once and subscribes; each event then starts a
 * timer that leads to Show.
 */
#include "app/games/blocks/view/TutorialScreenView.h"

#include <chrono>
#include <cmath>

#include "engine/Timers.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Blocks {

std::string TutorialScreenView::FormatDuration(float seconds) {
  // Negative, infinite and NaN lengths count as zero.
  const auto span = std::chrono::duration_cast<Framework::TimeSpan>(
      std::chrono::duration<double>(std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f));
  // 90 seconds gives "1:30" and 3600 gives "1:00:00".
  return Framework::Text::Formatter::ToString(span, span >= std::chrono::hours(1) ? "h\\:mm\\:ss" : "m\\:ss");
}

void TutorialScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  gameObject().SetActive(false);
  const std::string duration = FormatDuration(_ctx.gameDurationInSeconds);
  for (auto& text : timerTexts)
    if (auto* t = text.Get()) t->SetText(duration);
  if (!_ctx.showEvent) return;
  // Own subscription, ended with this object.
  ::Rx::AddTo(_ctx.showEvent->Subscribe([this](const std::function<void()>& onContinue) {
    // The timer may fire after the view is gone, so it holds a handle and checks it instead of
    // using this.
    Engine::ComponentHandle<TutorialScreenView> self(this);
    Engine::Timers::Start(Engine::TimeKind::Game, showDelay, 0, [self, onContinue] {
      if (auto* view = self.Get()) view->Show(onContinue);
    });
  }),
              gameObject());
}

void TutorialScreenView::Show(std::function<void()> onContinue) {
  gameObject().SetActive(true);
  auto* b = button.Get();
  if (!b) return;
  _onContinue = std::move(onContinue);
  // A second Show before a click replaces the listener, so one click still runs one action, the
  // latest.
  if (_listener) b->RemoveOnClick(*_listener);
  _listener = b->AddOnClick([this] {
    // Runs once: the action may dispose the game that asked for the screen.
    auto action = std::move(_onContinue);
    _onContinue = nullptr;
    if (auto* clicked = button.Get(); clicked && _listener)
      clicked->RemoveOnClick(*std::exchange(_listener, std::nullopt));
    gameObject().SetActive(false);
    if (action) action();
  });
}

}  // namespace Vornek::Quintar::Blocks
