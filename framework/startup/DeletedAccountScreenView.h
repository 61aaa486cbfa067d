// The screen shown once the player's account is removed: its continue button runs the
// close action it is given (the requester's callback, then the screen's removal), once.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "framework/ui/screens/SingleButtonScreenView.h"

namespace Vornek::Framework {

class DeletedAccountScreenView : public SingleButtonScreenView {
 public:
  struct Ctx {
    std::function<void()> closeCallback;
  };

  Engine::ComponentHandle<Engine::UI::Button> continueButton;  // editor-set

  void SetCtx(Ctx ctx) { BindButton(continueButton.Get(), std::move(ctx.closeCallback)); }
};

}  // namespace Vornek::Framework
