// The 2048 start screen: a tap-to-start part, and once tapped a countdown part that shows
// "{0}s" and counts `countdownSeconds` down in whole seconds of game time. At 0 the scene's
// GameManager starts play, the host's start screen handed to it (`hostStart`, optional)
// starts the host's clock with it, and the screen hides. A game started by another path
// (the host's own start) hides it too.
#pragma once

#include "app/games/game2048/game/GameManager.h"
#include "app/games/host/ui/GameStartScreenView.h"
#include "engine/Timers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Game2048 {

class PrepareScreenView : public Framework::BaseComponent, public Engine::UI::IPointerClickHandler {
 public:
  static constexpr const char* COUNTDOWN_FORMAT = "{0}s";

  // Template-set.
  int countdownSeconds = 3;
  Engine::GameObjectHandle tapToStartScreen;
  Engine::GameObjectHandle countdownScreen;
  Engine::ComponentHandle<Engine::UI::Text> countdownText;
  Engine::ComponentHandle<GameManager> gameManager;  // empty: the scene's
  Engine::ComponentHandle<Games::GameStartScreenView> hostStart;

  // Starts the countdown unless one runs or play has begun.
  void OnPointerClick(const Engine::UI::PointerEventData& data) override;
  void UpdateCountdown();

  bool IsCountingDown() const { return _countdownUpdateTimer != 0; }
  int CurrentCountdownSeconds() const { return _currentCountdownSeconds; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

 private:
  GameManager* Manager();
  bool PlayBegan();
  void Tick();
  void StopTimer();

  int _currentCountdownSeconds = 0;
  Engine::TimerId _countdownUpdateTimer = 0;
};

}  // namespace Vornek::Quintar::Game2048
