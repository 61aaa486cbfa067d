// The ads pop-up with a choice: a no-ads notice or an ads warning, each with a try-again
// and a close button.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class AdsPopupScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveCommand<>> tryAgainScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> tryAgainButton;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
