// The required-update screen: a dead end whose only button opens the store page.
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class MandatoryUpdateScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveCommand<>> openUpdateLink;
  };

  Engine::ComponentHandle<Engine::UI::Button> updateButton;  // editor-set

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
