// One timed boost: StartBoost runs its start action and puts a tick on the manager's
// per-frame list (again on every start); the tick holds the end back while the game is
// paused and, once the end time has come, runs the end action, takes one tick off the list
// and calls the completion.
//
//   Boost shield(5, actions, clock, [&] { config.ShieldCount = 1; }, [&] { config.ShieldCount = 0; });
//   shield.StartBoost([&] { active.erase(SHIELD); });
#pragma once

#include <cstdint>
#include <functional>

#include "app/games/battle_city/core/BattleCityTypes.h"
#include "app/games/battle_city/core/UpdateActions.h"

namespace Vornek::Quintar::BattleCity {

// What a boost reads of its game: the game time and state.
struct GameClock {
  double now = 0;
  GameState state = GameState::PREPARE;
};

class Boost {
 public:
  Boost(float boostTime, UpdateActions& updateActions, const GameClock& clock, std::function<void()> prepareBoost,
        std::function<void()> disposeBoost);
  Boost(const Boost&) = delete;
  Boost& operator=(const Boost&) = delete;

  void StartBoost(std::function<void()> onComplete);
  void Tick(double frameTime);
  // The end action alone.
  void DisposeBoost() {
    if (_disposeBoost) _disposeBoost();
  }
  double EndBoost() const { return endBoost; }

 private:
  uint64_t Key() const { return reinterpret_cast<uintptr_t>(this); }

  double endBoost = 0;
  float _boostTime;
  UpdateActions& _updateActions;
  const GameClock& _clock;
  std::function<void()> _prepareBoost;
  std::function<void()> _disposeBoost;
  std::function<void()> _onComplete;
};

}  // namespace Vornek::Quintar::BattleCity
