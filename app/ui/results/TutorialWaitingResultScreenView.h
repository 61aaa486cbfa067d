// The waiting screen's first tutorial pop-up: says the room is still filling; its content
// appears after a short delay, and its close button runs the command it is given.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class TutorialWaitingResultScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::GameObjectHandle content;
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  float showContentDelay = 0.5f;  // seconds

  void SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand);

  // Hides the content and shows it after showContentDelay, for the view's life.
  static void ShowContentDelayed(Framework::BaseComponent& view, const Engine::GameObjectHandle& content,
                                 float delay);
};

}  // namespace Vornek::Quintar::UI
