// The plain no-ads pop-up: a notice and a close button.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class NoAdsScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
