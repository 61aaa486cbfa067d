// One-shot delays on the game clock (standing still while the game is paused) that belong
// to one Pm: register the set with the Pm, and its disposal cancels what has not fired; a
// delay that fired is forgotten, so a long game does not pile them up.
//
//   _delays = AddUnsafe(std::make_shared<GameDelays>());
//   _delays->After(0.5, [this] { ... });   // `this` safe: the Pm's disposal stops it first
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_set>

#include "engine/Timers.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::Games {

class GameDelays final : public ::Rx::IDisposable {
 public:
  GameDelays() : _pending(std::make_shared<std::unordered_set<Engine::TimerId>>()) {}
  ~GameDelays() override { Dispose(); }
  GameDelays(const GameDelays&) = delete;
  GameDelays& operator=(const GameDelays&) = delete;

  // Runs `action` after `seconds` of game time (<= 0: in the next timer pass). Nothing
  // once disposed.
  void After(double seconds, std::function<void()> action) {
    if (_disposed || !action) return;
    auto id = std::make_shared<Engine::TimerId>(0);
    std::weak_ptr<std::unordered_set<Engine::TimerId>> pending = _pending;
    *id = Engine::Timers::Start(Engine::TimeKind::Game, seconds, 0, [pending, id, action = std::move(action)] {
      auto set = pending.lock();
      if (!set || set->erase(*id) == 0) return;
      action();
    });
    if (*id != 0) _pending->insert(*id);
  }

  std::size_t Pending() const { return _pending->size(); }

  void Dispose() override {
    _disposed = true;
    for (Engine::TimerId id : *_pending) Engine::Timers::Stop(id);
    _pending->clear();
  }

 private:
  std::shared_ptr<std::unordered_set<Engine::TimerId>> _pending;
  bool _disposed = false;
};

}  // namespace Vornek::Quintar::Games
