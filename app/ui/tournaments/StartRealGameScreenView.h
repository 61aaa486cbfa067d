// The view of the onboarding's start-real-game screen: two steps and the play button.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class StartRealGameScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::GameObjectHandle step1Content;
  Engine::GameObjectHandle step2Content;
  Engine::ComponentHandle<Engine::UI::Button> playButton;

  void SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> playCommand);
  Engine::GameObject* Step1Content() const { return step1Content.Get(); }
  Engine::GameObject* Step2Content() const { return step2Content.Get(); }
};

}  // namespace Vornek::Quintar::UI
