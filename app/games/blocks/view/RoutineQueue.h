// Runs frame-stepped routines at most maxActive at a time, the rest first in, first out.
// A routine is stepped by whoever starts it (the starter): each step runs up to its next
// wait and returns the seconds of game time to wait, or none once it has ended. Starting
// steps a routine at once, so two Run calls in a row with maxActive 1 start the first and
// queue the second.
//
//   RoutineQueue queue(1, [this](Routine r) { StartRoutine(std::move(r)); });
//   queue.Run(FillRows());
//   queue.Run(EmptyRows());   // starts when the fill has ended
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Vornek::Quintar::Blocks {

using Routine = std::function<std::optional<double>()>;
using RoutineStarter = std::function<void(Routine)>;

class RoutineQueue {
 public:
  // maxActive 0: Framework::ArgumentException "Must be at least one" (parameter "maxActive").
  RoutineQueue(uint32_t maxActive, RoutineStarter routineStarter);

  void Run(Routine routine);
  uint32_t Active() const { return _state->numActive; }
  size_t Queued() const { return _state->queue.size(); }

 private:
  // Shared with the runners, which may outlive the queue's owner by a step.
  struct State {
    uint32_t maxActive = 1;
    RoutineStarter routineStarter;
    std::deque<Routine> queue;
    uint32_t numActive = 0;
  };
  static void Run(const std::shared_ptr<State>& state, Routine routine);

  std::shared_ptr<State> _state;
};

}  // namespace Vornek::Quintar::Blocks
