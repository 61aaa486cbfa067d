// The game-over screen: hidden until the game finishes, then the final score and the
// submit container of the player's entry (ads or paid). Its exit button raises the
// continue trigger, then ends the game with isForceExit false.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/games/host/ui/ButtonFeedback.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games::UI {

class GameOverScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    bool entryByAds = false;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameFinishedTrigger;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onButtonPressedTrigger;
    std::function<void(bool)> exitGame;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<Engine::UI::Button> exitGameButton;
  Engine::GameObjectHandle paidSubmitContainer;
  Engine::GameObjectHandle adsSubmitContainer;

  void SetCtx(Ctx ctx);

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Games::UI
