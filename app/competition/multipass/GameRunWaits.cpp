/*
 * Turns two callback-style sources, a timer and a screen's close action, into tasks: each wait
 * makes an ActionAwaiter, gives the source a callback that continues it, and suspends until that
 * happens.
 */
#include "app/competition/multipass/GameRunWaits.h"

#include "engine/Time.h"
#include "framework/core/ActionAwaiter.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Tournaments {

// `owner` scopes the wait (its disposal ends it), unread otherwise.
Framework::Async::Task<> WaitRealSecondsAsync(std::shared_ptr<Framework::BaseDisposable> /*owner*/, double seconds) {
  auto elapsed = std::make_shared<Framework::Async::ActionAwaiter<>>();
  auto timer = ::Rx::Observable::Timer(Engine::TimeKind::Real, seconds)->Subscribe([elapsed](const ::Rx::Unit&) {
    elapsed->Continue();
  });
  co_await elapsed;
  timer->Dispose();
}

Framework::Async::Task<> WaitForScreenCloseAsync(
    std::shared_ptr<Framework::BaseDisposable> /*owner*/,
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> screen) {
  auto closed = std::make_shared<Framework::Async::ActionAwaiter<>>();
  // The callback holds the awaiter by shared pointer, so it stays valid as long as the screen
  // keeps the action.
  screen->Notify([closed] { closed->Continue(); });
  co_await closed;
}

}  // namespace Vornek::Quintar::Tournaments
