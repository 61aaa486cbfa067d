// The rules of the scripted first game, in place of LogicEntity until its end screen is
// left: the hand is shown, the timer panel and the pause button are hidden, the host's
// count-down is held (one second added every second of game time), and three scripted waves
// of one figure each are played on a pre-filled field with the normal preview and line
// clearing (no bonus, no field clear). A second after the third wave is done the end screen
// is asked for; its button reports "core_blocks_timer", shows the panel and the button again
// and hands over to the normal rules through switchToLogicEntity (which disposes this).
#pragma once

#include <functional>
#include <memory>

#include "app/games/host/GameDelays.h"
#include "app/games/blocks/game/LogicEntity.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class TutorialLogicEntity : public Framework::BaseDisposable {
 public:
  static constexpr int TUTORIAL_WAVES = 3;
  static constexpr int TUTORIAL_WAVES_WITH_HAND = 2;
  static constexpr double SCREEN_DELAY = 1;
  static constexpr const char* TIMER_STEP = "core_blocks_timer";

  struct Ctx {
    LogicEntity::Ctx logic;  // the members and scene of the game, as the normal rules get them
    std::function<void()> switchToLogicEntity;
  };

  static std::shared_ptr<TutorialLogicEntity> Create(Ctx ctx);

 private:
  explicit TutorialLogicEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void FinishTutorial();
  void ShowGameControls(bool shown);

  Ctx _ctx;
  std::shared_ptr<Games::GameDelays> _delays;
};

}  // namespace Vornek::Quintar::Blocks
