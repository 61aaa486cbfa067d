// The game-score league screen's hint over its list: four steps, two of them with a button.
// The league screen moves it from step to step (LeaderboardScreenEntity::ShowTutorial).
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class LeaderboardTutorialScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveCommand<>> step2ButtonClickCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> step4ButtonClickCommand;
  };

  // Editor-set.
  Engine::GameObjectHandle step1Content;
  Engine::GameObjectHandle step2Content;
  Engine::GameObjectHandle step3Content;
  Engine::GameObjectHandle step4Content;
  Engine::ComponentHandle<Engine::UI::Button> step2Button;
  Engine::ComponentHandle<Engine::UI::Button> step4Button;

  void SetCtx(Ctx ctx);
  // Shows step `step` (1 to 4) alone; 0 hides them all.
  void ShowStep(int step);
};

}  // namespace Vornek::Quintar::UI
