// The tank game's manager: the game state (PREPARE until the host or the start button
// starts play, PLAYING and PAUSE by the host's pause, GAME_OVER for good), the stage
// reached by score, the score and the finishing bonuses, lives and the respawn, the three
// ways to lose, the fuel and the timed boosts with their two slots. It tells its Listener
// what the host should hear; the map, tanks and bullets call it.
//
//   PlayerManager manager(field, listener, {states, score, player, fuel, boosts, icons});
//   manager.Start(map);           // after the map is built
//   manager.StartGame();          // the host's game-started
//   manager.Update(frameTime);    // each frame
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/games/battle_city/core/BattleCityConfig.h"
#include "app/games/battle_city/core/Battlefield.h"
#include "app/games/battle_city/core/Boost.h"
#include "app/games/battle_city/core/BoostUI.h"
#include "app/games/battle_city/core/Fuel.h"
#include "app/games/battle_city/core/Listener.h"
#include "app/games/battle_city/core/UpdateActions.h"

namespace Vornek::Quintar::BattleCity {

class MapCreation;

class PlayerManager {
 public:
  static constexpr double RECOVER_SECONDS = 0.6;
  static constexpr const char* DEFAULT_STAGE = "stage1";
  static constexpr const char* PLAYER_DEAD_TEXT = "YOU ARE DESTROYED";
  static constexpr const char* HEART_DEAD_TEXT = "YOUR BASE IS DESTROYED";
  static constexpr const char* FUEL_IS_END_TEXT = "YOU\u2019RE OUT OF FUEL!";

  struct Configs {
    StatesConfig& states;
    const ScoreConfig& score;
    PlayerConfig& player;  // the asset: shield and shot interval are written while boosts run
    const FuelConfig& fuel;
    const BoostsConfig& boosts;
    std::set<Boosts::BoostType> icons;  // the types the slots have an icon for
  };

  PlayerManager(Battlefield& field, Listener& listener, Configs configs);
  // Runs every boost's end action, so the player asset gets its shield and interval back.
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  // The manager's start. Throws BattleCityConfigError for a stage or boost the assets lack.
  void Start(MapCreation& map);
  void StartGame();
  void AddScore(int points);
  void AddHealth() { lifeValue += 1; }
  void RecoveryFuel();
  void OnHeartDestroyed();
  void DefeatGame(DeadReason reason);
  void UpdatePause(bool paused);
  void OnGameOverExternal() { DefeatGame(DeadReason::EXTERNAL); }
  void Recover();
  // The player's tank was hit (before its shield is looked at).
  void OnHitPlayerTank();
  // A boost pick-up was collected (the map gives its spot back).
  void CollectBoost(Boosts::BoostType type);
  // Each frame.
  void Update(double frameTime);

  GameState CurrentGameState() const { return _clock.state; }
  const std::string& Stage() const { return _stage; }
  const GameClock& Clock() const { return _clock; }
  int PlayerScore() const { return _playerScore; }
  int NextScore() const { return _nextScore; }
  float FuelFill() const;
  const Fuel& GetFuel() const { return *_fuel; }
  Fuel& MutableFuel() { return *_fuel; }
  const BoostUI& GetBoostUI() const { return _boostUI; }
  const std::vector<Boosts::BoostType>& ActiveBoosts() const { return _activeBoosts; }
  const PlayerConfig& GetPlayerConfig() const { return _configs.player; }
  PlayerConfig& MutablePlayerConfig() { return _configs.player; }
  const StatesConfig& GetStatesConfig() const { return _configs.states; }
  const ScoreConfig& GetScoreConfig() const { return _configs.score; }
  bool Finished() const { return _finished; }

  void PlayOneShot(Sound sound) { _listener.OnPlaySound(sound, true); }
  void PlayLoop(Sound sound) { _listener.OnPlaySound(sound, false); }
  void StopSound(Sound sound) { _listener.OnStopSound(sound); }
  void Feedback(Haptic haptic) { _listener.OnHaptic(haptic); }

  unsigned lifeValue = 2;
  bool isDead = false;

 private:
  void SetState(GameState state);
  void ShowStage();
  void Finish();
  void FuelTick();
  void EndAllBoosts();

  Battlefield& _field;
  Listener& _listener;
  Configs _configs;
  MapCreation* _map = nullptr;
  std::string _stage = DEFAULT_STAGE;
  std::unique_ptr<Fuel> _fuel;
  std::map<Boosts::BoostType, std::unique_ptr<Boost>> BoostsMap;
  UpdateActions _updateActions;
  UpdateActions _lifeActions;  // the LIFE boost's list, which nothing runs
  int _playerScore = 0;
  int _nextScore = 0;
  float _savedShootInterval = 0;
  GameClock _clock;
  std::vector<Boosts::BoostType> _activeBoosts;  // in the order they started
  BoostUI _boostUI;
  bool _started = false;
  bool _finished = false;
};

}  // namespace Vornek::Quintar::BattleCity
