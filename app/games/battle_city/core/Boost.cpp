/*
 * Measures a timed effect against the game's shared clock, through a per-frame tick keyed by this
 * object's address.
 */
#include "app/games/battle_city/core/Boost.h"

namespace Vornek::Quintar::BattleCity {

Boost::Boost(float boostTime, UpdateActions& updateActions, const GameClock& clock, std::function<void()> prepareBoost,
             std::function<void()> disposeBoost)
    : _boostTime(boostTime),
      _updateActions(updateActions),
      _clock(clock),
      _prepareBoost(std::move(prepareBoost)),
      _disposeBoost(std::move(disposeBoost)) {}

void Boost::StartBoost(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  // A restart replaces the end instead of extending it: a 5 s boost started at 0 and again at 3
  // ends at 8.
  endBoost = _clock.now + _boostTime;
  if (_prepareBoost) _prepareBoost();
  _updateActions.Add(Key(), [this](double frameTime) { Tick(frameTime); });
}

void Boost::Tick(double frameTime) {
  if (_clock.state == GameState::PAUSE) {
    endBoost += frameTime;
    return;
  }
  if (_clock.now < endBoost) return;
  DisposeBoost();
  _updateActions.RemoveOne(Key());
  // Calling a copy lets the completion start this boost again, which overwrites _onComplete.
  if (auto complete = _onComplete) complete();
}

}  // namespace Vornek::Quintar::BattleCity
