// Main-thread timers advanced by the frame loop: game-time timers in their own phase
// (stopped at time scale 0), then real-time ones. A timer started during a frame counts
// time from the next frame; Stop is safe anywhere, even from inside a timer callback.
// Timers due in the same frame fire earliest due first, then in the order they started.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

enum class TimeKind { Game, Real };
using TimerId = uint64_t;

namespace Timers {

// periodSeconds <= 0: one-shot. A periodic timer fires at most once per frame.
// An empty callback is refused (logged) and gives 0, which no timer has.
TimerId Start(TimeKind kind, double delaySeconds, double periodSeconds, std::function<void()> callback);
void Stop(TimerId id);
bool IsRunning(TimerId id);

}  // namespace Timers
}  // namespace Engine
