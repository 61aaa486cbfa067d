// The recent-tab hint's view: a first step whose button selects the menu's recent tab, then
// a second step over a copy of the running participation's row, whose button opens its
// result.
#pragma once

#include <memory>

#include "app/ui/menu/TournamentActivityElementView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::UI {

class MenuRecentTabTutorialScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveTrigger> mainMenuShowRecentTabTrigger;
  };

  // Editor-set.
  Engine::GameObjectHandle step1;
  Engine::GameObjectHandle step2;
  Engine::ComponentHandle<Engine::UI::Button> showRecentButtonTab;
  Engine::ComponentHandle<UI::TournamentActivityElementView> tournamentActivityElementView;

  UI::TournamentActivityElementView* TournamentActivityElementView() const {
    return tournamentActivityElementView.Get();
  }

  // Shows the first step; the tab button then selects the recent tab and moves to the second.
  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
