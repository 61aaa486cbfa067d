// The screen shown once the player's account is removed: its continue button runs the
// close action it is given (the requester's callback, then the screen's removal).
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Framework {

class DeletedAccountScreenView : public BaseComponent {
 public:
  struct Ctx {
    std::function<void()> closeCallback;
  };

  Engine::ComponentHandle<Engine::UI::Button> continueButton;  // editor-set

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
  Engine::ListenerId _clickListener = 0;
};

}  // namespace Vornek::Framework
