// The prize-table pop-up's layout: three pedestals for places 1 to 3, a table of rows for
// the places after them (shown only when it has rows) and the close button.
#pragma once

#include <memory>
#include <vector>

#include "app/ui/tournaments/TournamentRewardPedestalView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class RewardsScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeButtonScreen;
  std::vector<Engine::ComponentHandle<TournamentRewardPedestalView>> rewardPedestalViews;  // places 1, 2, 3
  Framework::ViewTemplate rewardElementViewTemplate;  // TournamentRewardElementView
  Engine::GameObjectHandle rewardElementsRoot;
  Engine::GameObjectHandle rewardsTable;

  void SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand);
};

}  // namespace Vornek::Quintar::UI
