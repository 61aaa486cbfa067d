// One game-not-connected screen: its try-again button runs the caller's retry and removes
// the screen. Destroying it otherwise runs nothing.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "framework/ui/screens/SingleButtonScreenView.h"

namespace Vornek::Quintar::UI {

class GameNotConnectionScreenView : public Framework::SingleButtonScreenView {
 public:
  struct Ctx {
    std::function<void()> tryAgainCallback;
    std::function<void()> closeCallback;  // held; no control raises it
  };

  Engine::ComponentHandle<Engine::UI::Button> tryAgainButton;  // editor-set

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
