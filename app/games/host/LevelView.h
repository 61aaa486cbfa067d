// The older contract between a mini-game scene and its host, kept for the arcade games
// that still call it. A thin adapter: the game's calls become raises on the context, and
// the context's members reach the game as plain callbacks. The host itself looks only for a
// GameEntryPoint: a game's entry point gives its LevelView a context made from the host's
// (ConnectLevelView, LevelViewBridge.h). A LevelView left without one reaches nobody, its
// callbacks never fire, and it logs "LevelView is obsolete" when it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/games/host/GameOverExternalReason.h"
#include "app/games/host/GameOverTimerView.h"
#include "app/games/host/PauseScorePenaltySettings.h"
#include "app/games/host/ui/GameScoreScreenView.h"
#include "app/games/host/ui/GameStartScreenView.h"
#include "app/games/host/ui/GameStartTimerScreenView.h"
#include "app/games/host/ui/GameTutorialScreenView.h"
#include "app/profile/sounds/StopSoundData.h"
#include "engine/CallbackList.h"
#include "engine/ui/Screen.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::Games {

class LevelView : public Framework::BaseComponent {
 public:
  template <class... T>
  using Event = Framework::Rx::ReactiveEvent<T...>;
  using Trigger = Framework::Rx::ReactiveTrigger;

  struct Ctx {
    std::shared_ptr<Trigger> gameStartedTrigger;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<GameOverExternalReason>> gameOverExternalEvent;
    std::shared_ptr<Trigger> gameFinishTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> gamePaused;
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> gameScore;
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<Event<uint32_t>> addScoreNoMultiplierEvent;
    std::shared_ptr<Trigger> resetScoreMultiplier;
    std::shared_ptr<Event<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Event<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<Event<Sounds::StopSoundData>> stopSound;
  };

  static constexpr const char* OBSOLETE_MESSAGE = "LevelView is obsolete";

  // Editor-set.
  Engine::UI::ScreenOrientation targetOrientation = Engine::UI::ScreenOrientation::Portrait;
  Engine::ComponentHandle<Games::GameOverTimerView> gameOverTimerView;
  Engine::ComponentHandle<Games::GameStartScreenView> gameStartScreenView;
  Engine::ComponentHandle<Games::GameStartTimerScreenView> gameTimerScreenView;
  Engine::ComponentHandle<UI::GameScoreScreenView> gameScoreScreenView;
  Engine::ComponentHandle<Games::GameTutorialScreenView> gameTutorialScreenView;
  Games::PauseScorePenaltySettings pauseScorePenaltySettings;

  // Callbacks, added and removed by id.
  Engine::CallbackList<> OnGameStarted{"LevelView.OnGameStarted"};
  Engine::CallbackList<bool> GamePaused{"LevelView.GamePaused"};
  Engine::CallbackList<GameOverExternalReason> GameOverExternal{"LevelView.GameOverExternal"};

  uint32_t GameScore() const { return _ctx.gameScore ? _ctx.gameScore->Value() : 0; }
  Engine::UI::ScreenOrientation TargetOrientation() const { return targetOrientation; }
  const Games::PauseScorePenaltySettings& PauseScorePenaltySettings() const { return pauseScorePenaltySettings; }
  Games::GameStartScreenView* GameStartScreenView() const { return gameStartScreenView.Get(); }
  Games::GameOverTimerView* GameOverTimerView() const { return gameOverTimerView.Get(); }
  UI::GameScoreScreenView* GameScoreScreenView() const { return gameScoreScreenView.Get(); }
  Games::GameStartTimerScreenView* GameTimerScreenView() const { return gameTimerScreenView.Get(); }
  Games::GameTutorialScreenView* GameTutorialScreenView() const { return gameTutorialScreenView.Get(); }

  // The game's calls: each one raise on the context (nothing before SetCtx).
  void AddScore(uint32_t points);
  void AddScoreNoMultiplier(uint32_t points);
  void ResetScoreMultiplier();
  void FinishGame();
  void CallHaptic(Haptics::HapticTypes type);
  void PlaySound(const Sounds::PlaySoundData& data);
  void StopSound(const Sounds::StopSoundData& data);

  // Keeps the record; its events reach the callbacks until this object is destroyed, the
  // pause state at once and then at every change.
  void SetCtx(Ctx ctx);

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }
  void Start() override;

 private:
  Ctx _ctx;
  bool _connected = false;
};

}  // namespace Vornek::Quintar::Games
