// An avatar that is a button: a click fires `onClick`. No screen uses it yet.
#pragma once

#include <memory>

#include "app/ui/menu/AvatarView.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::UI {

class AvatarButtonView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onClick;
  };

  // Editor-set.
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<Engine::UI::Button> button;

  AvatarView* AvatarPanelView() const { return avatarView.Get(); }

  void SetCtx(Ctx ctx) {
    _ctx = std::move(ctx);
    if (auto* b = button.Get())
      b->AddOnClick([this] {
        if (_ctx.onClick) _ctx.onClick->Notify();
      });
  }

 protected:
  void OnDestroyed() override {
    _ctx = {};
    BaseComponent::OnDestroyed();
  }

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
