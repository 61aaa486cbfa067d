// Frame time of the current runtime (zeros without one). Scaled time stands still at
// time scale 0; unscaled and real time keep running.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine::Time {

double DeltaTime();
double UnscaledDeltaTime();
double TimeScale();
void SetTimeScale(double scale);
double RealtimeSinceStartup();
double TimeSinceStartup();  // scaled
double UnscaledTimeSinceStartup();
uint64_t FrameCount();
double FixedDeltaTime();
// UTC "now" for values that are stored, sent or compared as dates: the wall clock when the
// runtime started plus the runtime clock's seconds since, so differences between two reads
// are monotonic (and virtual in tests). The wall clock itself without a runtime.
std::chrono::system_clock::time_point UtcNow();
void SetFixedDeltaTime(double seconds);

}  // namespace Engine::Time
