// What the tank game tells its host side: sounds (one-shot, or the pooled idle and move
// loops), haptics, points, the state and stage, the end-of-game pop-up (the game finishes
// when `done` is called) and the finish itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/games/battle_city/core/BattleCityConfig.h"

namespace Vornek::Quintar::BattleCity {

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnPlaySound(Sound /*sound*/, bool /*oneShot*/) {}
  virtual void OnStopSound(Sound /*sound*/) {}
  virtual void OnHaptic(Haptic /*haptic*/) {}
  virtual void OnAddScore(uint32_t /*points*/) {}
  virtual void OnGameStateChanged(GameState /*state*/) {}
  virtual void OnStageChanged(const std::string& /*stage*/, const StateData& /*data*/) {}
  virtual void OnShowDeathPopup(const std::string& /*text*/, std::function<void()> done) { done(); }
  virtual void OnFinishGame() {}
};

}  // namespace Vornek::Quintar::BattleCity
