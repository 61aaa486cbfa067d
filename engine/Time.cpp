/*
 * Answers time queries from the current world's fields and writes back two settings, the time
 * scale and the fixed step. Without a world the numeric getters fall back to constants and the
 * setters do nothing.
 */
#include "engine/Time.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/detail/World.h"

namespace Engine::Time {

using detail::CurrentWorld;

double DeltaTime() { return CurrentWorld() ? CurrentWorld()->deltaTime : 0; }
double UnscaledDeltaTime() { return CurrentWorld() ? CurrentWorld()->unscaledDeltaTime : 0; }
double TimeScale() { return CurrentWorld() ? CurrentWorld()->timeScale : 1; }

void SetTimeScale(double scale) {
  auto* world = CurrentWorld();
  if (!world) return;
  // Negated so that NaN, which fails every comparison, is caught too: -1 and NaN both become 0.
  if (!(scale >= 0)) {
    Log::Write(LogLevel::Error, "time scale must be zero or more; using 0");
    scale = 0;
  }
  world->timeScale = scale;
}

double RealtimeSinceStartup() {
  auto* rt = Runtime::Current();
  auto* world = CurrentWorld();  // null while the runtime is torn down
  // Reads the clock at the call, so two reads within one frame can differ.
  return rt && world ? rt->Clock().Now() - world->startClock : 0;
}

std::chrono::system_clock::time_point UtcNow() {
  auto* world = CurrentWorld();
  if (!Runtime::Current() || !world) return std::chrono::system_clock::now();
  const auto since = std::chrono::duration<double>(RealtimeSinceStartup());
  // A start at 12:00:00 with 90.5 real seconds since gives 12:01:30.5.
  return world->startUtc + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

double TimeSinceStartup() { return CurrentWorld() ? CurrentWorld()->time : 0; }
double UnscaledTimeSinceStartup() { return CurrentWorld() ? CurrentWorld()->unscaledTime : 0; }
uint64_t FrameCount() { return CurrentWorld() ? CurrentWorld()->frameCount : 0; }
double FixedDeltaTime() { return CurrentWorld() ? CurrentWorld()->fixedDeltaTime : 0.02; }

void SetFixedDeltaTime(double seconds) {
  auto* world = CurrentWorld();
  if (!world) return;
  // Refuses zero, negatives and NaN, and leaves the previous step in place.
  if (!(seconds > 0)) {
    Log::Write(LogLevel::Error, "fixed delta time must be positive; kept");
    return;
  }
  world->fixedDeltaTime = seconds;
}

}  // namespace Engine::Time
