// The e-mail confirmation screen (ConfirmEmailScreenView): instantiated under the root,
// attached and bound, but not shown (the view asset's own visibility stays). No screen
// opens it.
#pragma once

#include <memory>

#include "app/ui/account/ConfirmEmailScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class ConfirmEmailScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    AccountViewParts::OperationEvent<std::string> sendEmailEvent;
    AccountViewParts::OperationEvent<uint32_t> sendEmailCodeEvent;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
  };

  static std::shared_ptr<ConfirmEmailScreenEntity> Create(Ctx ctx) {
    auto entity = std::shared_ptr<ConfirmEmailScreenEntity>(new ConfirmEmailScreenEntity(std::move(ctx)));
    auto& c = entity->_ctx;
    entity->view = entity->OpenScreen<ConfirmEmailScreenView>(
        c.viewAsset, c.uiRoot, ConfirmEmailScreenView::Ctx{c.sendEmailEvent, c.sendEmailCodeEvent});
    return entity;
  }
  ConfirmEmailScreenView* View() const { return view.Get(); }

 private:
  explicit ConfirmEmailScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  Engine::ComponentHandle<ConfirmEmailScreenView> view;
};

}  // namespace Vornek::Quintar::UI
