// The pop-up over the tutorial tournament's result that shows the player's place and prize;
// its button closes it.
#pragma once

#include <cstdint>
#include <memory>

#include "app/profile/data/RewardData.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class TutorialWinScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    uint32_t place = 0;  // from 1
    Data::RewardData reward;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> closeScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  Engine::ComponentHandle<Engine::UI::Text> rewardText;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
