/*
 * Moves a game from PREPARE through play and pause to GAME_OVER and reports each change to the
 * Listener. Start must run first: it builds the fuel and the boosts that later calls use without
 * checking. Update copies the field's time into _clock, which is shared with the boosts and their
 * slots. Every loss goes through DefeatGame, which acts once, and ends in Finish, which adds the
 * bonuses.
 */
#include "app/games/battle_city/core/PlayerManager.h"

#include <algorithm>

#include "app/games/battle_city/core/MapCreation.h"

namespace Vornek::Quintar::BattleCity {

using Boosts::BoostType;

// _boostUI takes the icons from _configs, since configs is already moved from; this relies on
// _configs being declared before it.
PlayerManager::PlayerManager(Battlefield& field, Listener& listener, Configs configs)
    : _field(field), _listener(listener), _configs(std::move(configs)), _boostUI(_configs.icons) {}

// Once started, the STONE boost's end action uses _map, so the map must outlive the manager.
PlayerManager::~PlayerManager() {
  if (_fuel) _fuel->Dispose();
  EndAllBoosts();
}

void PlayerManager::EndAllBoosts() {
  for (auto& [type, boost] : BoostsMap) boost->DisposeBoost();
}

void PlayerManager::Start(MapCreation& map) {
  if (_started) return;
  _started = true;
  _map = &map;
  _clock.now = _field.Now();
  auto& states = _configs.states;
  states.Init();
  // The comparison is strict: at score 0 a stage that needs 0 is not picked and the default stays.
  // Of several matches the last one visited wins.
  for (const auto& [name, data] : states.states)
    if (data.scoreNeed < _playerScore) _stage = name;
  SetState(GameState::PREPARE);
  ShowStage();
  _nextScore = states.FindNextScoreNeeded(_stage);
  auto& player = _configs.player;
  _savedShootInterval = player.ShootInterval;
  const auto& boosts = _configs.boosts;
  BoostsMap[BoostType::LIFE] =
      std::make_unique<Boost>(boosts.TimeOf(BoostType::LIFE), _lifeActions, _clock, nullptr, nullptr);
  BoostsMap[BoostType::SHIELD] = std::make_unique<Boost>(
      boosts.TimeOf(BoostType::SHIELD), _updateActions, _clock, [&player] { player.ShieldCount = 1; },
      [&player] { player.ShieldCount = 0; });
  BoostsMap[BoostType::STONE] = std::make_unique<Boost>(
      boosts.TimeOf(BoostType::STONE), _updateActions, _clock, [this] { _map->DefenceBase(); },
      [this] { _map->StopDefenceBase(); });
  BoostsMap[BoostType::SPEED_SHOOT] = std::make_unique<Boost>(
      boosts.TimeOf(BoostType::SPEED_SHOOT), _updateActions, _clock,
      [&player, &boosts] { player.ShootInterval = boosts.SpeedShootInterval; },
      [this, &player] { player.ShootInterval = _savedShootInterval; });
  // A negative LifeCount becomes 0 here; cast directly it would be a huge unsigned number.
  lifeValue = static_cast<unsigned>(std::max(player.LifeCount, 0));
  _fuel = std::make_unique<Fuel>(_configs.fuel, states);
  _fuel->OnFuelCritLevel = [this] { PlayOneShot(Sound::FuelEnding); };
  _fuel->OnFuelEnd = [this] {
    Feedback(Haptic::WARNING);
    DefeatGame(DeadReason::FUEL_IS_END);
  };
  _field.After(1, [this] { FuelTick(); });
  player.ShieldCount = 0;
}

// The next tick is booked first, so ticks go on through a pause and the pop-up until Finish has
// run; Fuel is handed the state with each one.
void PlayerManager::FuelTick() {
  if (_finished) return;
  _field.After(1, [this] { FuelTick(); });
  _fuel->Tick(_stage, _clock.state);
}

// Gives 0 before Start, or when the full value is not positive, which avoids a division by zero.
float PlayerManager::FuelFill() const {
  const float full = _configs.fuel.FuelStartValue;
  return _fuel && full > 0 ? _fuel->FuelLevel() / full : 0.0f;
}

void PlayerManager::SetState(GameState state) {
  _clock.state = state;
  if (state == GameState::GAME_OVER && _field.Player()) {
    StopSound(Sound::PlayerTankIdle);
    StopSound(Sound::PlayerTankMove);
  }
  _listener.OnGameStateChanged(state);
}

void PlayerManager::ShowStage() { _listener.OnStageChanged(_stage, _configs.states.At(_stage)); }

void PlayerManager::StartGame() {
  // Only from PREPARE: a late start signal must not revive a paused or finished game.
  if (_clock.state != GameState::PREPARE) return;
  SetState(GameState::PLAYING);
}

void PlayerManager::AddScore(int points) {
  _playerScore += points;
  _listener.OnAddScore(static_cast<uint32_t>(std::max(points, 0)));
  auto& states = _configs.states;
  // At most one stage per call, even when the points pass two thresholds. GAME_OVER blocks it, so
  // the finishing bonuses cannot change the stage.
  if (_playerScore >= _nextScore && !states.IsLast(_stage) && _clock.state != GameState::GAME_OVER && !isDead) {
    _stage = states.FindNextState(_stage).first;
    ShowStage();
    _nextScore = states.FindNextScoreNeeded(_stage);
  }
}

void PlayerManager::RecoveryFuel() {
  _fuel->RecoveryFuel();
  Feedback(Haptic::SUCCESS);
}

void PlayerManager::OnHeartDestroyed() {
  Feedback(Haptic::WARNING);
  PlayOneShot(Sound::BaseDestroy);
  DefeatGame(DeadReason::HEART_DEAD);
}

void PlayerManager::DefeatGame(DeadReason reason) {
  // The first loss wins; a second one, such as the heart falling during the pop-up, is ignored.
  if (_clock.state == GameState::GAME_OVER) return;
  SetState(GameState::GAME_OVER);
  if (reason == DeadReason::EXTERNAL) {
    Finish();
    return;
  }
  PlayOneShot(Sound::DeathText);
  const char* text = reason == DeadReason::PLAYER_DEAD  ? PLAYER_DEAD_TEXT
                     : reason == DeadReason::HEART_DEAD ? HEART_DEAD_TEXT
                                                        : FUEL_IS_END_TEXT;
  // A listener may call done at once, as the default one does, so Finish can run inside this call.
  _listener.OnShowDeathPopup(text, [this] { Finish(); });
}

void PlayerManager::Finish() {
  if (_finished) return;
  _finished = true;
  const auto bonus = _configs.score.CompleteStateBonus.find(_stage);
  if (bonus == _configs.score.CompleteStateBonus.end())
    throw BattleCityConfigError("BattleCity: no complete-stage bonus for \"" + _stage + "\"");
  AddScore(bonus->second);
  if (lifeValue > 0) AddScore(static_cast<int>(lifeValue) * _configs.score.SaveLifeBonus);
  bool heartStands = false;
  for (const auto& [id, item] : _field.items) heartStands |= item.kind == ItemKind::Heart && !item.dead;
  if (heartStands) AddScore(_configs.score.SaveBaseBonus);
  Feedback(Haptic::SUCCESS);
  _listener.OnFinishGame();
}

void PlayerManager::UpdatePause(bool paused) {
  // Pausing can neither start a game in PREPARE nor reopen one in GAME_OVER.
  if (_clock.state != GameState::PLAYING && _clock.state != GameState::PAUSE) return;
  SetState(paused ? GameState::PAUSE : GameState::PLAYING);
}

void PlayerManager::Recover() {
  // A respawn after the end would change the lives the bonus was counted on.
  if (_clock.state == GameState::GAME_OVER) return;
  if (lifeValue == 0) {
    DefeatGame(DeadReason::PLAYER_DEAD);
    return;
  }
  // Lives count respawns: from 2, two deaths leave 1 and then 0, and the third is the defeat.
  lifeValue -= 1;
  _map->SpawnPlayer();
}

void PlayerManager::OnHitPlayerTank() { _boostUI.StopProgress(BoostType::SHIELD, _clock.now); }

void PlayerManager::CollectBoost(BoostType type) {
  switch (type) {
    case BoostType::STONE: PlayOneShot(Sound::BoosterDefenceBase); break;
    case BoostType::SHIELD: PlayOneShot(Sound::BoosterShield); break;
    case BoostType::LIFE: PlayOneShot(Sound::ItemHeart); break;
    case BoostType::SPEED_SHOOT: PlayOneShot(Sound::BoosterSpeedShot); break;
  }
  Feedback(Haptic::SUCCESS);
  if (type == BoostType::LIFE) {
    AddHealth();
    return;
  }
  BoostsMap.at(type)->StartBoost([this, type] { std::erase(_activeBoosts, type); });
  const bool wasActive = std::find(_activeBoosts.begin(), _activeBoosts.end(), type) != _activeBoosts.end();
  // There are two slots: with both taken, a new type ends the one that started first.
  if (!wasActive && _activeBoosts.size() >= 2) {
    const BoostType first = _activeBoosts.front();
    BoostsMap.at(first)->DisposeBoost();
    _activeBoosts.erase(_activeBoosts.begin());
    _boostUI.StopProgress(first, _clock.now);
  }
  // A type collected again while active keeps its place in the order and only gets a new end time:
  // at 12 with a TimeOf of 10, that is 22.
  if (!wasActive) _activeBoosts.push_back(type);
  _boostUI.StartProgress(_clock.now + _configs.boosts.TimeOf(type), type, _clock.now);
}

void PlayerManager::Update(double frameTime) {
  _clock.now = _field.Now();
  if (_clock.state != GameState::GAME_OVER) {
    if (isDead) {
      // Cleared at once, so one death books one respawn; Recover checks the state again when the
      // timer fires.
      isDead = false;
      _field.After(RECOVER_SECONDS, [this] { Recover(); });
    }
    _updateActions.Run(frameTime);
  }
  _boostUI.Update(frameTime, _clock);
}

}  // namespace Vornek::Quintar::BattleCity
