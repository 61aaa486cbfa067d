// The events-tab hint's view: three steps over the tournament tab's league entries, with an
// arrow at each league that runs.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

// Holds the hint's parts and reports its clicks; moving from step to step and placing the arrows
// is left to the owner, which works through the getters.
class MenuEventsTabTutorialScreenView : public Framework::BaseComponent {
 public:
  // Either command may be null; a click on its button then does nothing.
  struct Ctx {
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> step1ButtonClickCommand;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> step3ButtonClickCommand;
  };

  // Editor-set.
  Engine::GameObjectHandle step1Content;
  // This step has no button and no command, so the owner has to move the hint past it.
  Engine::GameObjectHandle step2Content;
  Engine::GameObjectHandle step3Content;
  Engine::ComponentHandle<Engine::UI::Button> step1Button;
  Engine::ComponentHandle<Engine::UI::Button> step3Button;
  Engine::GameObjectHandle proLeaderboardArrow;
  Engine::GameObjectHandle ultimateLeaderboardArrow;

  // A getter returns null when its handle has no object, so check the result before use.
  Engine::GameObject* Step1Content() const { return step1Content.Get(); }
  Engine::GameObject* Step2Content() const { return step2Content.Get(); }
  Engine::GameObject* Step3Content() const { return step3Content.Get(); }
  Engine::GameObject* ProLeaderboardArrow() const { return proLeaderboardArrow.Get(); }
  Engine::GameObject* UltimateLeaderboardArrow() const { return ultimateLeaderboardArrow.Get(); }

  // Meant for one call per view, since each call adds click listeners to the buttons.
  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
