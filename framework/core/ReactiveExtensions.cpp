#include "framework/core/ReactiveExtensions.h"

#include "rx/Timers.h"

namespace Vornek::Framework::Rx::Extensions::ReactiveExtensions {

::Rx::DisposablePtr DelayedCall(std::function<void()> action, std::chrono::duration<double> delay) {
  if (delay.count() <= 0) {
    if (action) action();
    return nullptr;
  }
  return ::Rx::Observable::Timer(Engine::TimeKind::Game, delay.count())->Subscribe([action = std::move(action)] {
    if (action) action();
  });
}

::Rx::DisposablePtr DelayedCall(std::function<void()> action, float delaySec) {
  return DelayedCall(std::move(action), std::chrono::duration<double>(delaySec));
}

}  // namespace Vornek::Framework::Rx::Extensions::ReactiveExtensions
