/*
 * Runs a countdown in real time on request and calls the requester's callback when it ends. Show
 * resets the spinning image, the number and both subscriptions, so a request during a countdown
 * starts it over and the earlier callback is dropped. The interval only redraws the number; the
 * timer alone decides the end.
 */
#include "app/games/host/ui/GamePauseTimerScreenView.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/transform/Transform.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Games {

void GamePauseTimerScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (_ctx.showPauseTimerScreen)
    ::Rx::AddTo(_ctx.showPauseTimerScreen->Subscribe([this](const std::function<void()>& callback) { Show(callback); }),
                gameObject());
  gameObject().SetActive(false);
}

void GamePauseTimerScreenView::Show(std::function<void()> callback) {
  gameObject().SetActive(true);
  if (auto* image = loadingImage.Get()) {
    auto& transform = Engine::Transform::Of(*image);
    // Ends the rotation of an earlier request, so two do not turn the same transform.
    Engine::Tween::Kill(&transform);
    transform.SetLocalEulerAngles({0, 0, 0});
    // One full turn a second, repeated once for each second of the countdown.
    Engine::Tween::Rotate(transform, {0, 0, -360}, 1.0)
        .SetEase(Engine::Tween::Ease::Flash)
        .SetLoops(static_cast<int>(TimerSeconds))
        .SetUnscaled();
  }
  ShowNumber(TimerSeconds);
  // Both are this view's own and end in OnDestroyed, so `this` outlives them.
  End(_interval);
  _interval = ::Rx::Observable::Interval(Engine::TimeKind::Real, 1.0)->Subscribe([this](const uint64_t&) {
    // _number is unsigned, so a tick at 0 would wrap without this check.
    if (_number > 0) ShowNumber(_number - 1);
  });
  End(_timer);
  _timer = ::Rx::Observable::Timer(Engine::TimeKind::Real, TimerSeconds)
               ->Subscribe([this, callback = std::move(callback)](const ::Rx::Unit&) {
                 End(_interval);
                 // Hidden before the callback runs, so whatever it starts finds the countdown
                 // already off the screen.
                 gameObject().SetActive(false);
                 if (callback) callback();
               });
}

void GamePauseTimerScreenView::ShowNumber(uint32_t number) {
  _number = number;
  if (auto* text = timerSeconds.Get()) text->SetText(Framework::Text::Formatter::Format("{0}", number));
}

void GamePauseTimerScreenView::End(::Rx::DisposablePtr& running) {
  // Emptied before Dispose, so ending something twice, or before it ever started, does nothing.
  if (auto subscription = std::exchange(running, nullptr)) subscription->Dispose();
}

void GamePauseTimerScreenView::OnDestroyed() {
  End(_interval);
  End(_timer);
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::Games
