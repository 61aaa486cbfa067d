// The fixed phases of a frame, in order, and hooks into them for layers that need to run
// at a point of the frame (rx frame observables, tweens, input). A hook runs after the
// phase's own work; one added during a frame first runs next frame. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

enum class FramePhase {
  Dispatch,    // main-thread queue drained, scene loads/unloads
  Input,       // queued input events
  FixedUpdate, // fixed steps (none at time scale 0)
  Update,      // Start of new components, then Update
  GameTimers,  // scaled-time timers
  RealTimers,  // unscaled-time timers
  Tweens,
  LateUpdate,
  EndOfFrame,  // hooks, then destruction, then the release queue
};

using HookId = uint64_t;

namespace Frame {

HookId AddHook(FramePhase phase, std::function<void()> hook);
void RemoveHook(HookId id);
// Runs in the Input phase of the next frame.
void EnqueueInput(std::function<void()> event);
bool InFrame();
FramePhase CurrentPhase();

}  // namespace Frame
}  // namespace Engine
