/*
 * Forwards timer calls to the current world, which holds the timers. Start requires a world;
 * without one, Stop does nothing and IsRunning answers false.
 */
#include "engine/Timers.h"

#include "engine/detail/World.h"

namespace Engine::Timers {

TimerId Start(TimeKind kind, double delaySeconds, double periodSeconds, std::function<void()> callback) {
  return detail::RequireWorld("Timers::Start").StartTimer(kind, delaySeconds, periodSeconds, std::move(callback));
}

void Stop(TimerId id) {
  if (auto* world = detail::CurrentWorld()) world->StopTimer(id);
}

bool IsRunning(TimerId id) {
  auto* world = detail::CurrentWorld();
  return world && world->IsTimerRunning(id);
}

}  // namespace Engine::Timers
