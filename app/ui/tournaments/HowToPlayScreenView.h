// The how-to-play pop-up's layout: the prize table's rows (built by the entity from the row
// template), an optional win message and the close button.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class HowToPlayScreenView : public Framework::BaseComponent {
 public:
  // Editor-set; winText may be missing.
  Engine::ComponentHandle<Engine::UI::Button> closeButton;
  Framework::ViewTemplate rewardElementViewTemplate;  // TournamentRewardElementView
  Engine::GameObjectHandle rewardElementsRoot;
  Engine::GameObjectHandle rewardsTable;  // not used by this screen
  Engine::ComponentHandle<Engine::UI::Text> winText;

  void SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand);
};

}  // namespace Vornek::Quintar::UI
