#pragma once
// Main-thread time sources over the engine's timers and frame hooks. Each is cold:
// every subscription starts its own engine timer (or hook), and disposing the
// subscription stops it. Game time stands still at time scale 0; real time runs.
// A subscription made without a running engine ends at once (OnCompleted).
//
//   Rx::Observable::Timer(Engine::TimeKind::Real, 1.5)->Subscribe([] { ... });

#include <cstdint>

#include "engine/Timers.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace Rx::Observable {

// One value (Unit) after `seconds` (<= 0: in the next timer pass), then completion.
ObservablePtr<Unit> Timer(Engine::TimeKind kind, double seconds);
// Ticks 0, 1, 2, ... every `period` seconds, the first after one period; never
// completes. At most one tick a frame (a period <= 0 ticks every frame).
ObservablePtr<std::uint64_t> Interval(Engine::TimeKind kind, double period);
// A value every frame, after the components' Update, from the next frame on.
ObservablePtr<Unit> EveryUpdate();
// Every physics step (the fixed update; none while the time scale is 0).
ObservablePtr<Unit> EveryFixedUpdate();
// One value in the next frame's update phase, then completion.
ObservablePtr<Unit> NextFrame();

}  // namespace Rx::Observable
