/*
 * Runs a countdown from separate game-time timers: one interval redraws the number each second,
 * while one-off timers play the sounds and end the countdown. All start together in StartCountdown
 * and share no state but _currentTime, which only feeds the text. OnDestroyed ends them before it
 * clears the Ctx they read.
 */
#include "app/games/host/ui/GameStartTimerScreenView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "framework/text/Formatter.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Games {

void GameStartTimerScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (_ctx.startTimer) ::Rx::AddTo(_ctx.startTimer->Subscribe([this] { StartCountdown(); }), gameObject());
}

// The timers are this view's own and end in OnDestroyed, so `this` outlives them.
void GameStartTimerScreenView::StartCountdown() {
  _currentTime = timeSeconds;
  gameObject().SetActive(true);
  ShowTime();
  if (_timer) _timer->Dispose();
  _timer = ::Rx::Observable::Interval(Engine::TimeKind::Game, 1.0)->Subscribe([this](const uint64_t&) {
    // The interval goes on after the screen hides, until the next start or destruction, so the
    // time is held at 0.
    _currentTime = std::max(0.0f, _currentTime - 1);
    ShowTime();
  });
  _runs.Add(::Rx::Observable::Timer(Engine::TimeKind::Game, _currentTime)->Subscribe([this](const ::Rx::Unit&) {
    gameObject().SetActive(false);
    // Runs a local copy, so the function stays alive even if it destroys this view and clears
    // _ctx.
    if (auto complete = _ctx.timerComplete) complete();
  }));
  // With timeSeconds = 5 the sounds come at 2, 3 and 4 s and the end at 5 s.
  PlayAfter(timeSeconds - 3, _ctx.soundsContent.OnTimer1SecSound);
  PlayAfter(timeSeconds - 2, _ctx.soundsContent.OnTimer2SecSound);
  PlayAfter(timeSeconds - 1, _ctx.soundsContent.OnTimer3SecSound);
}

void GameStartTimerScreenView::PlayAfter(double seconds, const AudioClip& clip) {
  std::weak_ptr<UI::PlaySoundEvent> playSound = _ctx.playSound;
  _runs.Add(::Rx::Observable::Timer(Engine::TimeKind::Game, seconds)->Subscribe([playSound, clip](const ::Rx::Unit&) {
    if (auto play = playSound.lock()) play->Notify(Sounds::PlaySoundData{clip});
  }));
}

void GameStartTimerScreenView::ShowTime() {
  auto* text = timerText.Get();
  if (!text) return;
  // As a time of day of that many seconds.
  const auto time = Framework::DateTime{} + std::chrono::seconds(static_cast<int64_t>(std::floor(_currentTime)));
  text->SetText(Framework::Text::Formatter::ToString(time, "m:ss"));
}

void GameStartTimerScreenView::OnDestroyed() {
  if (auto timer = std::exchange(_timer, nullptr)) timer->Dispose();
  _runs.Dispose();
  _ctx = {};
}

}  // namespace Vornek::Quintar::Games
