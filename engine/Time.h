// Frame time of the current runtime (zeros without one). Scaled time stands still at
// time scale 0; unscaled and real time keep running.
#pragma once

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
void SetFixedDeltaTime(double seconds);

}  // namespace Engine::Time
