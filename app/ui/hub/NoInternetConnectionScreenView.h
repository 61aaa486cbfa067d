// One no-internet screen. Its close button destroys it; every destruction, whatever its
// cause, runs its close callback once.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "framework/ui/screens/SingleButtonScreenView.h"

namespace Vornek::Quintar::UI {

class NoInternetConnectionScreenView : public Framework::SingleButtonScreenView {
 public:
  struct Ctx {
    std::function<void()> closeCallback;
  };

  Engine::ComponentHandle<Engine::UI::Button> closeButton;  // editor-set

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
