// One location message screen (request, not allowed, rejected): its texts are the asset's;
// its buttons (in `buttonsContainer`) are shown only when the player may dismiss it. The
// variant with a settings button also opens the app's page of the system settings.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class LocationScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    bool buttonsEnabled = false;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set.
  Engine::GameObjectHandle buttonsContainer;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  virtual void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

class LocationNotAllowWithSettingsScreenView : public LocationScreenView {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> openSettingsButton;

  void SetCtx(Ctx ctx) override;
};

}  // namespace Vornek::Quintar::UI
