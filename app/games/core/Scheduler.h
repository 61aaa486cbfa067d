// The delays of a game model go through a Scheduler it is given: the game runs them on the
// engine's game clock (standing still while paused), tests and tools on a ManualScheduler
// they advance by hand. An owner that destroys the model destroys or disposes its
// scheduler first, so a pending action never runs on a model that is gone.
//
//   Games::Core::ManualScheduler scheduler;
//   scheduler.After(0.2, [] { ... });
//   scheduler.Advance(0.2);   // runs it
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace Vornek::Quintar::Games::Core {

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // Runs `action` once after `seconds` (<= 0: at the next chance, never inside this call).
  virtual void After(double seconds, std::function<void()> action) = 0;
};

// Actions run in the order of their due time, ties in the order they were scheduled; an
// action scheduled while advancing runs in the same Advance when it falls due within it.
class ManualScheduler final : public Scheduler {
 public:
  void After(double seconds, std::function<void()> action) override {
    if (!action) return;
    _pending.emplace(std::make_pair(_now + (seconds > 0 ? seconds : 0), _sequence++), std::move(action));
  }

  void Advance(double seconds) {
    const double end = _now + seconds;
    while (!_pending.empty() && _pending.begin()->first.first <= end + 1e-9) {
      auto node = _pending.extract(_pending.begin());
      _now = node.key().first > _now ? node.key().first : _now;
      node.mapped()();
    }
    _now = end;
  }
  // Advances until nothing is pending (at most `limit` seconds).
  void RunAll(double limit = 3600) {
    const double end = _now + limit;
    while (!_pending.empty() && _pending.begin()->first.first <= end) Advance(_pending.begin()->first.first - _now);
  }

  double Now() const { return _now; }
  size_t Pending() const { return _pending.size(); }

 private:
  double _now = 0;
  uint64_t _sequence = 0;
  std::map<std::pair<double, uint64_t>, std::function<void()>> _pending;
};

}  // namespace Vornek::Quintar::Games::Core
