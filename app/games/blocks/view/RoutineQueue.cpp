/*
 * Limits how many routines run at once by wrapping each in a runner that counts itself in and out.
 * When one ends, its runner starts the oldest waiting routine through the same starter.
 */
#include "app/games/blocks/view/RoutineQueue.h"

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Blocks {

RoutineQueue::RoutineQueue(uint32_t maxActive, RoutineStarter routineStarter) : _state(std::make_shared<State>()) {
  if (maxActive == 0) throw Framework::ArgumentException("Must be at least one", "maxActive");
  _state->maxActive = maxActive;
  _state->routineStarter = std::move(routineStarter);
}

void RoutineQueue::Run(Routine routine) { Run(_state, std::move(routine)); }

void RoutineQueue::Run(const std::shared_ptr<State>& state, Routine routine) {
  if (!routine) return;
  if (state->numActive >= state->maxActive) {
    state->queue.push_back(std::move(routine));
    return;
  }
  // The runner counts itself active on its first step and hands over to the next on its last.
  auto started = std::make_shared<bool>(false);
  // The started flag is shared because std::function may copy the runner, and the copies must
  // count only once.
  Routine runner = [state, started, routine = std::move(routine)]() -> std::optional<double> {
    if (!*started) {
      *started = true;
      ++state->numActive;
    }
    if (auto wait = routine()) return wait;
    // The slot is freed before the handover; with maxActive 1 the next routine would otherwise be
    // queued again.
    --state->numActive;
    if (!state->queue.empty()) {
      Routine next = std::move(state->queue.front());
      state->queue.pop_front();
      Run(state, std::move(next));
    }
    return std::nullopt;
  };
  if (state->routineStarter) state->routineStarter(std::move(runner));
}

}  // namespace Vornek::Quintar::Blocks
