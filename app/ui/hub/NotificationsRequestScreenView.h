// The push-permission request screen: allow, not-allow (switches to its second pane) and
// close. Lives in the global namespace, as its callers expect.
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"

class NotificationsRequestScreenView : public Vornek::Framework::BaseComponent {
 public:
  struct Ctx {
    std::function<void()> onAllowButtonClick;
    std::function<void()> onNotAllowButtonClick;
    std::function<void()> onCloseButtonClick;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> allowButton;
  Engine::ComponentHandle<Engine::UI::Button> notAllowButton;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;
  Engine::GameObjectHandle requestState;
  Engine::GameObjectHandle notAllowState;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};
