// The scene's start screen: its button (or Press) starts the game (the LIGHT_IMPACT haptic
// alone, no sound), then the screen hides for good.
#pragma once

#include <functional>
#include <memory>

#include "app/games/host/ui/ButtonFeedback.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Vornek::Quintar::Games {

class GameStartScreenView : public Engine::Component {
 public:
  struct Ctx {
    std::function<void()> startClicked;
    std::shared_ptr<UI::CallHapticEvent> callHaptic;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> startButton;
  Engine::GameObjectHandle content;

  void SetCtx(Ctx ctx);
  // What its button does; a scene with its own start screen (2048's countdown) calls it.
  void Press();

 protected:
  void OnDestroyed() override { _ctx = {}; }

 private:
  Ctx _ctx;
  Engine::ListenerId _clickListener = 0;
};

}  // namespace Vornek::Quintar::Games
