// The tank game's own start screen: Start begins play (and counts as having seen the
// tutorial), the tutorial button opens the tutorial and its close button comes back. A
// player who never started a game nor touched the pad sees the tutorial first.
#pragma once

#include <functional>

#include "app/games/battle_city/game/BattleCityTutorial.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Vornek::Quintar::BattleCity {

class StartScreenView : public Engine::Component {
 public:
  static constexpr const char* IsTutorCompletedField = "BattleCityIstutorCompleted";

  // Editor-set.
  Engine::GameObjectHandle tutorialScreen;
  Engine::GameObjectHandle gamePlayScreen;
  Engine::ComponentHandle<Engine::UI::Button> startGameButton;
  Engine::ComponentHandle<Engine::UI::Button> showTutorialButton;
  Engine::ComponentHandle<Engine::UI::Button> closeTutorialButton;
  Engine::ComponentHandle<BattleCityTutorial> tutorial;
  std::function<void()> startGame;  // set by the game

 protected:
  void OnDestroyed() override;

 private:
  void Start() override;
  void ShowTutorial();

  Engine::ListenerId _start{}, _show{}, _close{};
};

}  // namespace Vornek::Quintar::BattleCity
