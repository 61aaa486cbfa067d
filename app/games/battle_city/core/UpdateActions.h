// The game manager's list of per-frame actions taking the frame time, each tagged with its
// owner so one of an owner's actions can be taken out (a boost taken twice ticks twice).
// Mark, then sweep: an action removed while the list runs is skipped and swept after the
// pass; one added while it runs starts in the next pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Vornek::Quintar::BattleCity {

class UpdateActions {
 public:
  void Add(uint64_t owner, std::function<void(double)> action) { _actions.push_back({owner, std::move(action), true}); }
  // Takes out the first live action of `owner`; false when it has none.
  bool RemoveOne(uint64_t owner) {
    for (auto& entry : _actions)
      if (entry.alive && entry.owner == owner) {
        entry.alive = false;
        if (_running == 0) Sweep();
        return true;
      }
    return false;
  }
  size_t CountOf(uint64_t owner) const {
    size_t n = 0;
    for (const auto& entry : _actions) n += entry.alive && entry.owner == owner;
    return n;
  }
  void Run(double frameTime) {
    ++_running;
    const size_t count = _actions.size();
    for (size_t i = 0; i < count; ++i) {
      if (!_actions[i].alive) continue;
      auto action = _actions[i].action;  // a copy: the action may add to the list
      action(frameTime);
    }
    if (--_running == 0) Sweep();
  }
  void Clear() { _actions.clear(); }

 private:
  struct Entry {
    uint64_t owner;
    std::function<void(double)> action;
    bool alive;
  };
  void Sweep() {
    std::erase_if(_actions, [](const Entry& e) { return !e.alive; });
  }

  std::vector<Entry> _actions;
  int _running = 0;
};

}  // namespace Vornek::Quintar::BattleCity
