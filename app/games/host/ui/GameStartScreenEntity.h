// Binds the scene's start screen to the host's start trigger. Without a view it starts the
// game itself on the next frame (with the LIGHT_IMPACT haptic).
#pragma once

#include <memory>

#include "app/games/host/ui/ButtonFeedback.h"
#include "app/games/host/ui/GameStartScreenView.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::Games {

class GameStartScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveTrigger> startGameTrigger;
    std::shared_ptr<UI::CallHapticEvent> callHaptic;
    std::shared_ptr<UI::PlaySoundEvent> playSound;
    Engine::ComponentHandle<GameStartScreenView> gameStartScreenView;
  };

  static std::shared_ptr<GameStartScreenEntity> Create(Ctx ctx);

 private:
  explicit GameStartScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Games
